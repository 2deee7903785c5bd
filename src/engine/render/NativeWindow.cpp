/*
 * Shows draw lists in an SDL window and draws again only the pixels that changed. `Present`
 * compares the new list with `shown`, draws the changed area into `canvas`, copies that to the
 * window and remembers the list for the next comparison. Textures reach the card through
 * `Uploaded`, which makes a copy on first use and later sends just the changed rows.
 * `NoteExposure` sets `exposed` and `deviceLost`, and the next `Present` acts on them: the first
 * makes it draw everything, the second also makes it drop its copies.
 */
#include "engine/render/NativeWindow.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

constexpr Pixels SmallestWindow{270, 480};
/// Leaves room for the title bar.
constexpr float DesktopShare = 0.92f;

/// How long a copy of a texture outlives its last showing, in frames drawn.
constexpr std::uint64_t KeptFrames = 120;

/// How many rows of a texture go to the graphics card at once.
constexpr int StripRows = 64;

/// How far a corner's pixels may reach into their neighbours through smoothing.
constexpr Pixels BlurredPixels{2};

bool IsEmpty(const Viewport::Box& box) {
    return box.min.x >= box.max.x || box.min.y >= box.max.y;
}

Viewport::Box Intersection(const Viewport::Box& one, const Viewport::Box& other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

SDL_Rect ToSdl(const Viewport::Box& box) {
    return {box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
}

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

NativeWindow::NativeWindow(const std::string& title, Pixels size) {
    // SDL reads these hints when it makes a texture and a window, so they come before both.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    size = glm::max(size == Pixels(0) ? SizeForDesktop() : size, SmallestWindow);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        Fail();
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        Fail();
    // Comes last: a constructor that throws runs no destructor, and a watch left behind would
    // point to a window that is gone.
    SDL_AddEventWatch(&NativeWindow::NoteExposure, this);
}

NativeWindow::~NativeWindow() {
    SDL_DelEventWatch(&NativeWindow::NoteExposure, this);
}

// SDL calls this as events arrive, apart from the game's own event loop, and ignores the result.
// Lost render targets cost only the canvas's contents, so drawing everything again is enough; a
// reset device has lost the textures themselves.
int NativeWindow::NoteExposure(void* window, SDL_Event* event) {
    auto& self = *static_cast<NativeWindow*>(window);
    const bool ownExposure = event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
                             event->window.windowID == SDL_GetWindowID(self.window.get());
    if (ownExposure || event->type == SDL_RENDER_TARGETS_RESET)
        self.exposed = true;
    if (event->type == SDL_RENDER_DEVICE_RESET)
        self.deviceLost = true;
    return 0;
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

bool NativeWindow::Present(const DrawList& list, const Viewport& viewport) {
    if (std::exchange(deviceLost, false)) {
        // The renderer has lost every texture: the copies are made again from the pictures, and the canvas anew.
        uploads.clear();
        canvas.reset();
        canvasSize = Pixels(0);
    }
    std::erase_if(uploads, [](const auto& entry) { return entry.second.original.expired(); });
    const Pixels surface = SizeInPixels();
    if (canvasSize != surface) {
        canvasSize = surface;
        canvas.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, surface.x,
                                       surface.y));
        if (canvas)
            SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
        // A new canvas holds nothing yet, so everything must be drawn.
        exposed = true;
    }

    // A pulsing badge costs its own few pixels, and a menu at rest next to nothing. Without a canvas of its own the
    // window keeps nothing from one frame to the next.
    Box area = ChangedPixels(list, viewport);
    // `shown` stays as it was, for the canvas still holds that list's picture. `framesShown`
    // stands still too, so a menu at rest does not age the copies of its textures.
    if (IsEmpty(area))
        return false;
    if (!canvas)
        area = {Pixels(0), surface};
    exposed = false;
    ++framesShown;
    shown = list;
    shownViewport = viewport;

    if (canvas)
        SDL_SetRenderTarget(renderer.get(), canvas.get());
    const SDL_Rect rect = ToSdl(area);
    SDL_RenderSetClipRect(renderer.get(), &rect);
    // Without blending, the black replaces the old pixels, so that see-through shapes are not laid
    // over the last frame's.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer.get(), &rect);
    for (const DrawList::Batch& batch : list.Batches())
        Draw(list, batch, viewport, area);
    if (canvas) {
        SDL_SetRenderTarget(renderer.get(), nullptr);
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_RenderCopy(renderer.get(), canvas.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer.get());
    // Those outside the area that was drawn are still shown.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const auto upload = uploads.find(batch.material.texture); upload != uploads.end())
            upload->second.lastShown = framesShown;
    }
    // A copy that has not been shown for a while goes, lest the window hold every picture that the game keeps: the
    // software renderer's copies are in memory too. One is kept while its texture lives without pixels of its own.
    std::erase_if(uploads, [this](const auto& entry) {
        // The test for expiry comes first, as `entry.first` may be read only while the texture
        // lives. A copy last shown in frame 100 may go once frame 221 has been drawn.
        return entry.second.original.expired() ||
               (entry.second.lastShown + KeptFrames < framesShown && entry.first->HoldsPixels());
    });
    return true;
}

// Reads the canvas, which keeps its pixels after presenting. The bitmap's rows follow one another
// without gaps, so a row's length in bytes is the width times four.
Bitmap NativeWindow::Shown() const {
    Bitmap bitmap(canvasSize);
    SDL_SetRenderTarget(renderer.get(), canvas.get());
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Row(0),
                         canvasSize.x * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return bitmap;
}

// Goes through both lists batch by batch and gathers a box around the triangles that differ, at
// their old and new places. It returns the whole canvas as soon as the lists differ in more than
// their corners' values, for then the corners can no longer be compared one to one.
NativeWindow::Box NativeWindow::ChangedPixels(const DrawList& list, const Viewport& viewport) const {
    const Box whole{Pixels(0), canvasSize};
    const auto batches = list.Batches();
    const auto before = shown.Batches();
    if (exposed || viewport != shownViewport || batches.size() != before.size())
        return whole;

    // Inside out, so that it counts as empty until `cover` has widened it.
    Box changed{whole.max, whole.min};
    const auto cover = [&](std::span<const Vertex> corners, std::span<const int> places) {
        for (const int place : places) {
            const Vec2 pixel = viewport.ToPixels(corners[static_cast<std::size_t>(place)].position);
            // A corner at 10.4 pixels widens the box to reach from 8 to 13.
            changed.min = glm::min(changed.min, Pixels(glm::floor(pixel)) - BlurredPixels);
            changed.max = glm::max(changed.max, Pixels(glm::ceil(pixel)) + BlurredPixels);
        }
    };
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const DrawList::Batch& old = before[index];
        const auto places = list.Indices(batch);
        if (batch != old || !std::ranges::equal(places, shown.Indices(old)))
            return whole;
        const auto now = list.Vertices(batch);
        const auto then = shown.Vertices(old);
        // The copies of textures that have gone are dropped by then, so one at the same address is new.
        const Texture* texture = batch.material.texture;
        // New contents may show anywhere in the batch, even if no corner has moved.
        if (texture && (!uploads.contains(texture) || texture->HasChanges())) {
            cover(now, places);
            cover(then, places);
            continue;
        }
        if (std::ranges::equal(now, then))
            continue;
        for (std::size_t first = 0; first + 2 < places.size(); first += 3) {
            const auto triangle = places.subspan(first, 3);
            if (std::ranges::any_of(triangle, [&](int place) { return now[place] != then[place]; })) {
                cover(now, triangle);
                cover(then, triangle);
            }
        }
    }
    // Changes wholly outside the canvas leave an empty box here, so they cause no drawing.
    return {glm::max(changed.min, whole.min), glm::min(changed.max, whole.max)};
}

void NativeWindow::Draw(const DrawList& list, const DrawList::Batch& batch, const Viewport& viewport, const Box& area) {
    // Pixels outside the area were not blackened, so drawing there would blend onto the last
    // frame's picture.
    const Box scissor = Intersection(viewport.Scissor(batch.material.clip), area);
    if (IsEmpty(scissor))
        return;
    const SDL_Rect rect = ToSdl(scissor);
    SDL_RenderSetClipRect(renderer.get(), &rect);

    const SDL_BlendMode blend = batch.material.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* const texture = batch.material.texture ? Uploaded(*batch.material.texture) : nullptr;
    // `SDL_RenderGeometry` takes the blend mode from the texture if there is one and from the
    // renderer if not. It is set for each batch, as one texture may be drawn in both ways.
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
    // Warns once in the window's life, lest a failing batch fill the log in every frame.
    if (result != 0 && !std::exchange(reportedRefusal, true))
        Log::Warning("A part of the picture was not drawn: {}", SDL_GetError());
}

std::size_t NativeWindow::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, upload] : uploads)
        bytes += upload.bytes;
    return bytes;
}

// Returns the card's copy, brought up to date, or null if none could be made, in which case `Draw`
// uses the vertex colours alone. The changes are taken in either case; a failed copy is tried
// again at the next call, and then gets all rows.
SDL_Texture* NativeWindow::Uploaded(Texture& texture) {
    const Pixels size = texture.Size();
    Texture::Rows rows = texture.TakeChanges();
    Upload& upload = uploads[&texture];
    if (!upload.copy) {
        upload.original = texture.Lifetime();
        upload.copy.reset(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        upload.bytes = upload.copy ? texture.Bytes() : 0;
        rows = {0, size.y};
    }
    if (!upload.copy)
        return nullptr;
    if (rows.first < rows.end) {
        const Texture::Texels texels = texture.Read();
        // Letters are written out in colour a strip at a time, lest the strip take as much memory as their page.
        for (int first = rows.first; first < rows.end; first += StripRows) {
            // A texture of 150 rows goes in strips of 64, 64 and 22.
            const Texture::Rows strip{first, std::min(first + StripRows, rows.end)};
            const SDL_Rect area{0, strip.first, size.x, strip.end - strip.first};
            SDL_UpdateTexture(upload.copy.get(), &area, texels.Colours(strip, uploading),
                              size.x * static_cast<int>(sizeof(Pixel)));
        }
    }
    if (rows.first == 0 && rows.end == size.y)
        texture.LetGo();
    return upload.copy.get();
}

} // namespace Engine
