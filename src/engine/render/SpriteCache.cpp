#include "engine/render/SpriteCache.h"

#include "engine/app/AppWide.h"
#include "engine/base/Log.h"
#include "engine/render/Resolution.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {

namespace {

constexpr float ShortestRaster = 16.f;
constexpr float LongestRaster = 2800.f;
/// Backdrops are not oversampled: they are soft, and slow to rasterise.
constexpr float LongestOversampled = 1000.f;

/// A raster takes from a few hundred microseconds for a small picture to 20 ms for a large one, even as a draft, as the
/// whole picture is read each time. With other threads at hand none is made within a frame, so that a frame that shows
/// new pictures costs no more than any other; a large one has a draft queued ahead of it, and a small one, which is
/// soon ready, shows nothing until then.
constexpr int LongestSmall = 192;
constexpr float DraftSide = 64.f;

bool IsSmall(int step) {
    return Resolution::PixelsAt(step) <= LongestSmall;
}

float LongSide(const Picture& picture) {
    return std::max(picture.Size().x, picture.Size().y);
}

int StepFor(float longSide) {
    const float oversampled = std::min(longSide * Resolution::Oversampling, LongestOversampled);
    return Resolution::StepFor(Clamp(std::max(longSide, oversampled), ShortestRaster, LongestRaster));
}

} // namespace

SpriteCache::SpriteCache(std::filesystem::path artFolder, std::size_t budget)
    : artFolder(std::move(artFolder)), budget(budget) {}

SpriteCache& SpriteCache::Shared() {
    static AppWide<std::optional<SpriteCache>> shared;
    std::optional<SpriteCache>& cache = *shared;
    return cache ? *cache : cache.emplace(Application::Current().ResourceFolder() / "art");
}

Picture* SpriteCache::Find(const Sprite& sprite) {
    if (!sprite)
        return nullptr;
    const auto [entry, isNew] = pictures.try_emplace(sprite.Name());
    if (isNew)
        entry->second = Load(sprite);
    return entry->second ? &*entry->second : nullptr;
}

void SpriteCache::Expect(const Sprite& sprite) {
    if (sprite && !pictures.contains(sprite.Name()))
        expected.push_back(sprite);
}

void SpriteCache::ExpectFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(artFolder / folder, error)) {
        if (entry.path().extension() == ".svg")
            names.push_back(entry.path().lexically_relative(artFolder).replace_extension().generic_string());
    }
    std::ranges::sort(names);
    for (std::string& name : names)
        Expect(Sprite(std::move(name)));
}

bool SpriteCache::LoadAhead(std::chrono::microseconds budget, std::size_t upTo) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + budget;
    for (; nextExpected < std::min(expected.size(), upTo); ++nextExpected) {
        if (Clock::now() >= end)
            return true;
        const Sprite& sprite = expected[nextExpected];
        if (pictures.contains(sprite.Name()))
            continue;
        // One that is missing or broken is left for `Find` to report, if it is ever drawn.
        auto text = Files::Read(FileOf(sprite));
        if (auto picture = text ? Picture::Parse(std::move(*text)) : std::nullopt)
            pictures.emplace(sprite.Name(), std::move(picture));
    }
    return false;
}

std::optional<Picture> SpriteCache::Load(const Sprite& sprite) const {
    auto text = Files::Read(FileOf(sprite));
    if (!text) {
        Log::Error("The sprite \"{}\" is missing", sprite.Name());
        return std::nullopt;
    }
    auto picture = Picture::Parse(std::move(*text));
    if (!picture)
        Log::Error("The sprite \"{}\" is not an SVG picture with a size", sprite.Name());
    return picture;
}

Texture& SpriteCache::Raster(Picture& picture, float pixelsPerUnit, bool gray) {
    const Order order{&picture, StepFor(LongSide(picture) * pixelsPerUnit), gray};
    for (Picture::Raster& raster : picture.rasters) {
        if (raster.step == order.step && raster.gray == gray)
            return Use(raster);
    }

    return rasterising ? StandInFor(order) : Keep(order, order.Rasterise());
}

bool SpriteCache::HasRaster(const Picture& picture, bool gray) {
    return std::ranges::find(picture.rasters, gray, &Picture::Raster::gray) != picture.rasters.end();
}

bool SpriteCache::IsQueued(const Order& order) const {
    return std::ranges::find(onTheirWay, order) != onTheirWay.end();
}

void SpriteCache::Queue(const Order& order) {
    if (IsQueued(order))
        return;
    onTheirWay.push_back(order);
    rasterising->Hand(order);
}

void SpriteCache::TakeInMade() {
    rasterising->TakeIn([this](const Order& order, Bitmap&& bitmap) {
        // One that failed arrives empty.
        if (bitmap.Size().x > 0)
            Keep(order, std::move(bitmap));
        onTheirWay.erase(std::ranges::find(onTheirWay, order));
    });
}

Bitmap SpriteCache::Order::Rasterise() const {
    const Vec2 size = picture->Size() * (static_cast<float>(Resolution::PixelsAt(step)) / LongSide(*picture));
    Bitmap bitmap = picture->Rasterise(glm::max(Pixels(glm::round(size)), 1));
    if (gray)
        bitmap.TurnGray();
    return bitmap;
}

Texture& SpriteCache::StandInFor(const Order& order) {
    auto& rasters = order.picture->rasters;
    const auto newest = std::ranges::find(rasters.rbegin(), rasters.rend(), order.gray, &Picture::Raster::gray);
    if (newest == rasters.rend() && !IsSmall(order.step))
        Queue({order.picture, Resolution::StepFor(DraftSide), order.gray});
    Queue(order);
    return newest != rasters.rend() ? Use(*newest) : nothing;
}

Texture& SpriteCache::Keep(const Order& order, Bitmap bitmap) {
    auto& rasters = order.picture->rasters;
    // Once a window has a copy, only a screenshot needs the pixels again.
    rasters.push_back({order.step, order.gray, frame,
                       std::make_shared<Texture>(std::move(bitmap), [order] { return order.Rasterise(); })});
    bytes += rasters.back().texture->Bytes();
    return *rasters.back().texture;
}

Texture& SpriteCache::Use(Picture::Raster& raster) const {
    raster.lastDrawn = frame;
    return *raster.texture;
}

void SpriteCache::BeginFrame() {
    if (!onTheirWay.empty())
        TakeInMade();

    while (bytes > budget && DropOldest()) {
    }
    ++frame;
}

bool SpriteCache::DropOldest() {
    // What the last frame drew stays whatever the budget, or it would be rasterised again in every frame.
    std::uint64_t oldest = frame;
    Picture* owner = nullptr;
    for (auto& [name, picture] : pictures) {
        if (!picture)
            continue;
        for (const Picture::Raster& raster : picture->rasters) {
            if (raster.lastDrawn < oldest) {
                oldest = raster.lastDrawn;
                owner = &*picture;
            }
        }
    }
    if (!owner)
        return false;
    const auto raster = std::ranges::find(owner->rasters, oldest, &Picture::Raster::lastDrawn);
    bytes -= raster->texture->Bytes();
    owner->rasters.erase(raster);
    return true;
}

} // namespace Engine
