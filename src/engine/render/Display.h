#pragma once

#include "engine/base/Assets.h"
#include "engine/events/Subscription.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Viewport.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class NativeWindow;

/// Where the game is shown; it sets the screen's height to suit its own shape. Hand one to the running application:
/// `app.Provide<Display>(std::make_unique<Display>(Display::Windowed{.title = "Game"}))`.
/// Everything else works without one, on a screen of the reference size.
class Display {
public:
    /// A resizable desktop window that is drawn in every frame.
    struct Windowed {
        std::string title;
        Sprite icon;
        /// Zero fits the desktop.
        Pixels size{0};
    };

    /// No window, and no work until `Capture` is called.
    struct Windowless {
        Pixels size{540, 960};
    };

    /// Throws std::runtime_error if no window can be opened.
    explicit Display(const Windowed& settings);
    explicit Display(const Windowless& settings);
    ~Display();

    bool HasWindow() const { return window != nullptr; }
    Pixels SizeInPixels() const { return size; }

    /// From a position as the system's pointer events give it: from the window's top left corner, y down.
    Vec2 WindowToWorld(Vec2 windowPoint) const;
    Vec2 WorldToWindow(Vec2 worldPoint) const;
    /// The window's size in the units of those positions; touch events give a share of it.
    Vec2 WindowSize() const;

    /// A screenshot of the scene as it is now: `Capture().SavePng(file)`.
    Bitmap Capture() const;
    /// What the window shows, as its graphics card drew it; empty without a window.
    Bitmap CaptureWindow() const;

    /// What the window's copies of textures take, on the graphics card or, with the software renderer, in memory.
    std::size_t TextureBytes() const;

    /// How many frames the window has drawn. It draws none while it is minimised or the game is in the background, and
    /// none that would look as the last one did.
    std::int64_t FramesShown() const { return framesShown; }

private:
    void Resize(Pixels newSize);
    void Present();

    std::unique_ptr<NativeWindow> window;
    Pixels size{0};
    Viewport viewport;
    std::int64_t framesShown = 0;
    bool inBackground = false;
    Subscriptions subscriptions;
};

} // namespace Engine
