#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

struct Viewport;

/// The desktop window, and the copies of textures that its graphics card holds.
class NativeWindow {
public:
    /// A `size` of zero fits the desktop. Throws std::runtime_error if no window can be opened.
    NativeWindow(const std::string& title, Pixels size);

    void SetIcon(const Bitmap& icon);
    void KeepScreenAwake(bool keep);
    Pixels SizeInPixels() const;
    /// What the pointer's position is measured in. On a dense screen a point is more than a pixel.
    Pixels SizeInPoints() const;
    bool IsMinimised() const;

    void Present(const DrawList& list, const Viewport& viewport);

private:
    struct Video {
        Video();
        ~Video();
    };

    struct Upload {
        std::weak_ptr<const void> original;
        Sdl::Owned<SDL_Texture> copy;
    };

    void Draw(const DrawList& list, const DrawList::Batch& batch, const Viewport& viewport);
    SDL_Texture* Uploaded(Texture& texture);

    Video video;
    Sdl::Owned<SDL_Window> window;
    Sdl::Owned<SDL_Renderer> renderer;
    std::unordered_map<const Texture*, Upload> uploads;
    std::vector<SDL_Vertex> vertices;
    bool reportedRefusal = false;
};

} // namespace Engine
