/*
 * Carries pixels between SDL's surfaces and the engine's bitmaps: `ToBitmap` copies them out,
 * while `View` lends SDL the bitmap's own.
 */
#include "engine/render/Sdl.h"

namespace Engine::Sdl {

namespace {

int Pitch(const Bitmap& bitmap) {
    return bitmap.Size().x * static_cast<int>(sizeof(Pixel));
}

} // namespace

Bitmap ToBitmap(const Owned<SDL_Surface>& surface) {
    if (!surface)
        return {};
    Bitmap bitmap({surface->w, surface->h});
    // `RGBA32` names the order of bytes in memory, so red comes first on any machine.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Row(0), Pitch(bitmap));
    return bitmap;
}

Owned<SDL_Surface> View(const Bitmap& bitmap) {
    constexpr int Depth = 32;
    // Such a surface does not own its pixels, so the bitmap has to outlive it.
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Size().x,
                                                                 bitmap.Size().y, Depth, Pitch(bitmap),
                                                                 SDL_PIXELFORMAT_RGBA32));
}

} // namespace Engine::Sdl
