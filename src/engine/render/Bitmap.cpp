/*
 * Edits a bitmap's pixels in place, and writes it to a PNG file through an SDL surface.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/Sdl.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

Pixel MostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    const Pixels last = bitmap.Size() - 1;
    Pixel best = bitmap.Row(y)[x];
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, last.y); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, last.x); ++column) {
            // Only a strictly more opaque neighbour wins, so a pixel with nothing but transparent
            // ones around it keeps its own color. Of equals, the first in row order is taken.
            if (const Pixel neighbour = bitmap.Row(row)[column]; neighbour.a > best.a)
                best = neighbour;
        }
    }
    return best;
}

} // namespace

void Bitmap::TurnGray() {
    for (Pixel& pixel : pixels) {
        const Color color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
        pixel = Pixel::From(Grayed(color));
    }
}

void Bitmap::BleedEdges() {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (Pixel& pixel = Row(y)[x]; pixel.a == 0) {
                pixel = MostOpaqueAround(*this, x, y);
                // Takes the color but stays invisible. With alpha back at 0, this pixel is no
                // source for the next ones, so colors spread by just one pixel.
                pixel.a = 0;
            }
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const auto surface = Sdl::View(*this);
    // `IMG_SavePNG` returns 0 on success.
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace Engine
