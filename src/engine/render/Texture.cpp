#include "engine/render/Texture.h"

namespace Engine {

Texture::Texels Texture::Read() const {
    Texels texels;
    texels.size = size;
    if (isCoverage) {
        texels.alphas = coverage.Row(0);
    } else if (HoldsPixels()) {
        texels.colours = bitmap.Row(0);
    } else {
        texels.remade = remake();
        texels.colours = texels.remade.Row(0);
    }
    return texels;
}

const Pixel* Texture::ColourRows(Rows rows, std::vector<Pixel>& scratch) const {
    const auto width = static_cast<std::size_t>(size.x);
    if (!isCoverage && HoldsPixels())
        return bitmap.Row(rows.first);
    scratch.resize(static_cast<std::size_t>(rows.end - rows.first) * width);
    if (isCoverage) {
        const std::uint8_t* const alphas = coverage.Row(rows.first);
        for (std::size_t place = 0; place < scratch.size(); ++place)
            scratch[place] = {255, 255, 255, alphas[place]};
    } else {
        const Bitmap remade = remake();
        std::copy_n(remade.Row(rows.first), scratch.size(), scratch.data());
    }
    return scratch.data();
}

} // namespace Engine
