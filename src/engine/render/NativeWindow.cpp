#include "engine/render/NativeWindow.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Engine {

namespace {

constexpr Pixels SmallestWindow{270, 480};
/// Leaves room for the title bar.
constexpr float DesktopShare = 0.92f;

[[noreturn]] void Fail() {
    throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

Pixels SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return SmallestWindow * 2;
    const Vec2 phone{Viewport::WorldWidth, Viewport::MinWorldHeight};
    const Vec2 room = Vec2(desktop.w, desktop.h) * DesktopShare / phone;
    // A whole number of ninths by sixteenths needs no letterbox.
    constexpr Pixels Proportion{9, 16};
    return Proportion * FloorToInt(std::min(room.x, room.y) * phone.x / Proportion.x);
}

} // namespace

NativeWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail();
    // Where it finds no desktop, SDL falls back on this driver without a word.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        Log::Warning("There is no display to open a window on, so the game runs unseen");
}

NativeWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

NativeWindow::NativeWindow(const std::string& title, Pixels size) {
    size = glm::max(size == Pixels(0) ? SizeForDesktop() : size, SmallestWindow);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        Fail();
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        Fail();
}

void NativeWindow::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(window.get(), Sdl::View(icon).get());
}

void NativeWindow::KeepScreenAwake(bool keep) {
    if (keep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

Pixels NativeWindow::SizeInPixels() const {
    Pixels size(0);
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Pixels NativeWindow::SizeInPoints() const {
    Pixels size(0);
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool NativeWindow::IsMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void NativeWindow::Present(const DrawList& list, const Viewport& viewport) {
    std::erase_if(uploads, [](const auto& entry) { return entry.second.original.expired(); });

    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : list.Batches())
        Draw(list, batch, viewport);
    SDL_RenderPresent(renderer.get());
}

void NativeWindow::Draw(const DrawList& list, const DrawList::Batch& batch, const Viewport& viewport) {
    const auto [min, max] = viewport.Scissor(batch.material.clip);
    const SDL_Rect scissor{min.x, min.y, max.x - min.x, max.y - min.y};
    if (SDL_RectEmpty(&scissor))
        return;
    SDL_RenderSetClipRect(renderer.get(), &scissor);

    const SDL_BlendMode blend = batch.material.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* const texture = batch.material.texture ? Uploaded(*batch.material.texture) : nullptr;
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);

    vertices.clear();
    for (const auto& [position, color, uv] : list.Vertices(batch)) {
        const Vec2 pixel = viewport.ToPixels(position);
        vertices.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
    const auto indices = list.Indices(batch);
    const int result = SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                                          indices.data(), static_cast<int>(indices.size()));
    if (result != 0 && !std::exchange(reportedRefusal, true))
        Log::Warning("A part of the picture was not drawn: {}", SDL_GetError());
}

SDL_Texture* NativeWindow::Uploaded(Texture& texture) {
    const Bitmap& bitmap = texture.Picture();
    const Pixels size = bitmap.Size();
    Texture::Rows rows = texture.TakeChanges();
    Upload& upload = uploads[&texture];
    if (!upload.copy) {
        upload.original = texture.Lifetime();
        upload.copy.reset(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        rows = {0, size.y};
    }
    if (upload.copy && rows.first < rows.end) {
        const SDL_Rect area{0, rows.first, size.x, rows.end - rows.first};
        SDL_UpdateTexture(upload.copy.get(), &area, bitmap.Row(rows.first), size.x * static_cast<int>(sizeof(Pixel)));
    }
    return upload.copy.get();
}

} // namespace Engine
