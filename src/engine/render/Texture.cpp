/*
 * Hands out a texture's pixels for reading, from wherever they are at that moment, and turns
 * opacities into colours for callers that need them.
 */
#include "engine/render/Texture.h"

#include <span>

namespace Engine {

Texture::Texels Texture::Read() const {
    Texels texels;
    texels.size = size;
    if (isCoverage) {
        texels.alphas = coverage.Row(0);
    } else if (HoldsPixels()) {
        texels.colours = bitmap.Row(0);
    } else {
        // The result keeps the remade bitmap, because the pointer taken from it has to outlive
        // this call.
        texels.remade = remake();
        texels.colours = texels.remade.Row(0);
    }
    return texels;
}

const Pixel* Texture::Texels::Colours(Rows rows, std::vector<Pixel>& scratch) const {
    const auto first = static_cast<std::ptrdiff_t>(rows.first) * size.x;
    if (colours)
        return colours + first;
    // Rows 2 to 5 of a coverage 4 wide start at 8 and fill 12 pixels.
    scratch.resize(static_cast<std::size_t>(rows.end - rows.first) * static_cast<std::size_t>(size.x));
    std::ranges::transform(std::span(alphas + first, scratch.size()), scratch.begin(),
                           [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
    return scratch.data();
}

} // namespace Engine
