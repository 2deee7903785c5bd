/*
 * Keeps the viewport and the screen's height in step with the surface that the game is drawn on,
 * and turns the scene into frames or screenshots. With a window, each frame first passes through
 * `Resize` in the services phase, so that layout sees the new height, and then through `Present`
 * in the draw phase. Without one, nothing is subscribed and only `Capture` makes a picture.
 */
#include "engine/render/Display.h"

#include "engine/app/Application.h"
#include "engine/render/NativeWindow.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Stage.h"
#include "engine/scene/Screen.h"
#include "engine/text/Fonts.h"

namespace Engine {

namespace {

constexpr Pixels IconSize{128, 128};

} // namespace

Display::Display(const Windowed& settings) : window(std::make_unique<NativeWindow>(settings.title, settings.size)) {
    if (const Picture* icon = SpriteCache::Shared().Find(settings.icon))
        window->SetIcon(icon->Rasterise(IconSize));
    Resize(window->SizeInPixels());
    SpriteCache::Shared().RasteriseInBackground();
    Fonts::Shared().Atlas().MakeInBackground();

    // The input phase has taken the system's events by then, and the layout phase is still to come.
    Application& app = Application::Current();
    subscriptions += app.On(FramePhase::Services).Subscribe([this] { Resize(window->SizeInPixels()); });
    subscriptions += app.On(FramePhase::Draw).Subscribe([this] { Present(); });
    // A phone does not let a game draw once it has gone to the background.
    subscriptions += app.OnPause.Subscribe([this](bool paused) { inBackground = paused; });
}

Display::Display(const Windowless& settings) {
    // At least one pixel a side, as `WindowToWorld` and `WorldToWindow` divide by this size.
    Resize(glm::max(settings.size, 1));
}

Display::~Display() = default;

Vec2 Display::WindowToWorld(Vec2 windowPoint) const {
    // A window of 540 by 960 points may have 1080 by 1920 pixels: the point (270, 480) is then the
    // pixel (540, 960).
    return viewport.ToWorld(windowPoint * Vec2(size) / WindowSize());
}

Vec2 Display::WorldToWindow(Vec2 worldPoint) const {
    return viewport.ToPixels(worldPoint) * WindowSize() / Vec2(size);
}

Vec2 Display::WindowSize() const {
    return window ? window->SizeInPoints() : size;
}

Bitmap Display::Capture() const {
    return Rasterise(Stage::Draw(viewport.PixelsPerUnit()), viewport, size);
}

Bitmap Display::CaptureWindow() const {
    return window ? window->Shown() : Bitmap();
}

std::size_t Display::TextureBytes() const {
    return window ? window->TextureBytes() : 0;
}

void Display::Resize(Pixels newSize) {
    // `size` starts at zero and no caller passes less than one, so the first call always sets the
    // viewport.
    if (newSize == size)
        return;
    size = newSize;
    viewport = Viewport::Fit(size);
    Screen::SetHeight(viewport.worldSize.y);
}

void Display::Present() {
    window->KeepScreenAwake(Application::Current().keepScreenAwake);
    if (inBackground || window->IsMinimised())
        return;
    if (window->Present(Stage::Draw(viewport.PixelsPerUnit()), viewport))
        ++framesShown;
}

} // namespace Engine
