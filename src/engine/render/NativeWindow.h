#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"
#include "engine/render/Video.h"
#include "engine/render/Viewport.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The desktop window, and the copies of textures that its graphics card holds.
class NativeWindow {
public:
    /// A `size` of zero fits the desktop. Throws `std::runtime_error` if no window can be opened, also where there is
    /// no display and `SDL_VIDEODRIVER` does not ask for a driver that shows nothing.
    NativeWindow(const std::string& title, Pixels size);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    void SetIcon(const Bitmap& icon);
    void KeepScreenAwake(bool keep);
    Pixels SizeInPixels() const;
    /// What the pointer's position is measured in. On a dense screen a point is more than a pixel.
    Pixels SizeInPoints() const;
    bool IsMinimised() const;

    /// Draws the frame and shows it, unless the window shows that frame already. Returns whether it drew.
    bool Present(const DrawList& list, const Viewport& viewport);
    /// What the window shows, read back from the graphics card.
    Bitmap Shown() const;
    /// What its copies of textures take.
    std::size_t TextureBytes() const;

private:
    struct Upload {
        std::weak_ptr<const void> original;
        Sdl::Owned<SDL_Texture> copy;
        std::size_t bytes = 0;
        std::uint64_t lastShown = 0;
    };

    using Box = Viewport::Box;

    /// The pixels that must be drawn again to show the list: none if the window shows it already.
    Box ChangedPixels(const DrawList& list, const Viewport& viewport) const;
    void Draw(const DrawList& list, const DrawList::Batch& batch, const Viewport& viewport, const Box& area);
    SDL_Texture* Uploaded(Texture& texture);
    static int NoteExposure(void* window, SDL_Event* event);

    Video video;
    Sdl::Owned<SDL_Window> window;
    Sdl::Owned<SDL_Renderer> renderer;
    std::unordered_map<const Texture*, Upload> uploads;
    std::vector<SDL_Vertex> vertices;
    /// Rows of a texture on their way to the graphics card.
    std::vector<Pixel> uploading;
    /// The picture that the window shows, kept from frame to frame so that only what changes is drawn again.
    Sdl::Owned<SDL_Texture> canvas;
    Pixels canvasSize{0};
    std::uint64_t framesShown = 0;
    /// What it shows, unless the system has asked for it to be drawn again.
    DrawList shown;
    Viewport shownViewport;
    bool exposed = true;
    bool deviceLost = false;
    bool reportedRefusal = false;
};

} // namespace Engine
