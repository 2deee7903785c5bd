// Turns one line of a figure list into an SVG. The members are described in resources/art/README.md.

import { INK } from './library.mjs';

const ICON_SIDE = 512;
const BLANK = {
    attributes: ` xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${ICON_SIDE} ${ICON_SIDE}"`,
    content: '',
    width: ICON_SIDE,
    height: ICON_SIDE,
};
const LAYER_MEMBERS = ['icon', 'shape', 'colour', 'style', 'glow', 'size', 'at', 'flip', 'rotate', 'opacity'];
const FIGURE_MEMBERS = [...LAYER_MEMBERS, 'over', 'ground', 'with'];

function outlined(d, tones, width) {
    const outline = `fill="${INK}" stroke="${INK}" stroke-width="${width}" stroke-linejoin="round"`;
    return `<linearGradient id="body" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="${tones.light}"/>` +
        `<stop offset=".5" stop-color="${tones.main}"/><stop offset="1" stop-color="${tones.dark}"/></linearGradient>` +
        `<path d="${d}" ${outline}/><path d="${d}" fill="url(#body)"/>`;
}

function halo(tones) {
    const stop = (offset, colour, opacity) => `<stop offset="${offset}" stop-color="${colour}" stop-opacity="${opacity}"/>`;
    return `<radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="304">` +
        `${stop(0, tones.main, 0.8)}${stop(0.55, tones.dark, 0.55)}${stop(0.82, tones.dark, 0.17)}${stop(1, tones.dark, 0)}` +
        `</radialGradient><circle cx="256" cy="256" r="304" fill="url(#halo)"/>`;
}

/** Each style draws an icon's path, and says how much of an otherwise empty picture it takes. */
const STYLES = {
    figure: { size: 0.94, draw: (d, tones) => outlined(d, tones, 26) },
    portrait: { size: 0.84, draw: (d, tones, glow) => halo(glow) + outlined(d, tones, 19) },
    flat: { size: 1, draw: (d, tones) => `<path d="${d}" fill="${tones.main}"/>` },
};
const SIZE_ON_SHAPE = 0.66;

function checkMembers(object, known) {
    const unknown = Object.keys(object).find((member) => !known.includes(member));
    if (unknown) throw new Error(`unknown member "${unknown}"`);
}

function drawLayer(layer, library) {
    const colour = layer.colour ?? 'ivory';
    if (layer.shape) return { ...library.shape(layer.shape, colour), size: 1 };
    const style = STYLES[layer.style ?? 'figure'];
    if (!style) throw new Error(`unknown style "${layer.style}"`);
    const content = style.draw(library.iconPath(layer.icon), library.tones(colour), library.tones(layer.glow ?? colour));
    return { content, width: ICON_SIDE, height: ICON_SIDE, size: style.size };
}

function placeLayer(layer, index, base, library) {
    const { content, width, height, size } = drawLayer(layer, library);
    const share = layer.size ?? (base === BLANK ? size : SIZE_ON_SHAPE);
    const scale = share * Math.min(base.width / width, base.height / height);
    const [x, y] = layer.at ?? [0.5, 0.5];
    const transform = `translate(${x * base.width} ${y * base.height}) rotate(${layer.rotate ?? 0}) ` +
        `scale(${layer.flip ? -scale : scale} ${scale}) translate(${-width / 2} ${-height / 2})`;
    // Layers share one document, so each gets gradient ids of its own.
    const isolated = content.replace(/( id="|url\(#)/g, `$1layer${index}-`);
    return `<g transform="${transform}" opacity="${layer.opacity ?? 1}">${isolated}</g>`;
}

export function composeFigure(figure, library) {
    const extraLayers = figure.with ?? [];
    checkMembers(figure, FIGURE_MEMBERS);
    extraLayers.forEach((layer) => checkMembers(layer, LAYER_MEMBERS));

    const layers = figure.icon || figure.shape ? [figure, ...extraLayers] : extraLayers;
    if (!figure.over && layers.length === 0) throw new Error('it names no icon and no shape');

    const base = figure.over ? library.shape(figure.over, figure.ground ?? 'night') : BLANK;
    const placed = layers.map((layer, index) => placeLayer(layer, index, base, library));
    return `<svg${base.attributes}>${base.content}${placed.join('\n')}</svg>\n`;
}
