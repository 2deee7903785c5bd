#pragma once

#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <memory>

/// Ownership of SDL's objects, for the engine's own source files.
namespace Engine::Sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// A copy of the surface's pixels; empty for no surface.
Bitmap ToBitmap(const Owned<SDL_Surface>& surface);

/// A surface that reads the bitmap's own pixels.
Owned<SDL_Surface> View(const Bitmap& bitmap);

} // namespace Engine::Sdl
