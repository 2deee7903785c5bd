// Writes one SVG for each drawing and each figure of the art folder.
// Usage: node main.mjs ART_FOLDER ICONS_JSON OUTPUT_FOLDER

import fs from 'node:fs';
import path from 'node:path';
import { composeFigure } from './figure.mjs';
import { Library } from './library.mjs';

/** Maps every sprite name to a function that gives its SVG. */
function listSprites(library) {
    const sprites = new Map();
    const add = (name, make) => {
        if (sprites.has(name)) throw new Error(`"${name}" is defined twice`);
        sprites.set(name, make);
    };
    for (const name of library.drawingNames()) add(name, () => library.drawing(name));
    for (const [name, figure] of library.figures()) add(name, () => composeFigure(figure, library));
    return sprites;
}

/** Writes all that can be made, and returns a message for each that cannot. */
function writeSprites(sprites, folder) {
    const faults = [];
    fs.rmSync(folder, { recursive: true, force: true });
    for (const [name, make] of sprites) {
        const file = path.join(folder, `${name}.svg`);
        fs.mkdirSync(path.dirname(file), { recursive: true });
        try {
            fs.writeFileSync(file, make());
        } catch (error) {
            faults.push(`error: picture "${name}": ${error.message}`);
        }
    }
    return faults;
}

const [artFolder, iconsFile, outputFolder] = process.argv.slice(2);
if (!outputFolder) throw new Error('usage: main.mjs ART_FOLDER ICONS_JSON OUTPUT_FOLDER');

const faults = writeSprites(listSprites(new Library(artFolder, iconsFile)), outputFolder);
faults.forEach((fault) => console.error(fault));
process.exitCode = faults.length > 0 ? 1 : 0;
