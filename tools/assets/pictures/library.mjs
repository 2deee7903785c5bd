import fs from 'node:fs';
import path from 'node:path';

export const INK = '#140f20';

const SHAPES = 'shapes/';

function readJson(file) {
    try {
        return JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch (error) {
        throw new Error(`${file}: ${error.message}`);
    }
}

function filesUnder(folder) {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
        entry.isDirectory() ? filesUnder(path.join(folder, entry.name)) : [path.join(folder, entry.name)]);
}

function mix(from, to, share) {
    const channel = (colour, at) => parseInt(colour.slice(at, at + 2), 16);
    const mixed = [1, 3, 5].map((at) => Math.round(channel(from, at) * (1 - share) + channel(to, at) * share));
    return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

/** What pictures are made from: our drawings, shapes and palette, and the icon package. */
export class Library {
    constructor(artFolder, iconsFile) {
        this.folder = artFolder;
        this.files = filesUnder(artFolder).map((file) => path.relative(artFolder, file));
        this.icons = readJson(iconsFile).icons;
        this.palette = readJson(path.join(artFolder, 'palette.json'));
    }

    drawingNames() {
        return this.files
            .filter((file) => file.endsWith('.svg') && !file.startsWith(SHAPES))
            .map((file) => file.slice(0, -'.svg'.length));
    }

    /** Every [sprite name, figure] of the figure lists. */
    figures() {
        return this.files
            .filter((file) => file.startsWith('figures/') && file.endsWith('.json'))
            .flatMap((file) => Object.entries(readJson(path.join(this.folder, file))));
    }

    /** The path data of an icon, on a square of 512. */
    iconPath(name) {
        if (!Object.hasOwn(this.icons, name)) throw new Error(`unknown icon "${name}"`);
        return this.icons[name].body.match(/ d="([^"]*)"/)[1];
    }

    /** The four tones of a palette name or of a "#rrggbb". */
    tones(colour) {
        const given = /^#[0-9a-f]{6}$/i.test(colour)
            ? [mix(colour, '#ffffff', 0.55), colour, mix(colour, INK, 0.3)]
            : this.palette[colour];
        if (!given) throw new Error(`unknown colour "${colour}"`);
        const [light, main, dark] = given;
        return { light, main, dark, deep: mix(dark, INK, 0.62), ink: INK };
    }

    /** A drawing with each <use> written out, because the game's rasteriser knows none. */
    drawing(name) {
        if (!this.files.includes(`${name}.svg`)) throw new Error(`unknown drawing "${name}"`);
        const symbols = new Map();
        const expand = (markup) =>
            markup.replace(/<use href="([^"]+)"([^>]*)\/>/g, (_, target, attributes) => {
                if (target.startsWith('icon:')) return `<path d="${this.iconPath(target.slice(5))}"${attributes}/>`;
                if (!symbols.has(target)) throw new Error(`unknown symbol "${target}"`);
                return `<g${attributes}>${expand(symbols.get(target))}</g>`;
            });
        return expand(
            fs.readFileSync(path.join(this.folder, `${name}.svg`), 'utf8')
                .replace(/<symbol id="([^"]+)">(.*?)<\/symbol>/gs, (_, id, content) => {
                    symbols.set(`#${id}`, content);
                    return '';
                }));
    }

    /** A shape painted in a colour, taken apart into its size, its root's attributes and its content. */
    shape(name, colour) {
        const tones = this.tones(colour);
        const painted = this.drawing(SHAPES + name).replace(/\{(light|main|dark|deep|ink)\}/g, (_, tone) => tones[tone]);
        const [, attributes, content] = painted.match(/<svg([^>]*)>(.*)<\/svg>/s);
        const [width, height] = attributes.match(/viewBox="0 0 (\S+) (\S+?)"/).slice(1).map(Number);
        return { attributes, content, width, height };
    }
}
