#include "engine/render/SpriteCache.h"

#include "engine/app/AppWide.h"
#include "engine/base/Log.h"
#include "engine/render/Resolution.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace Engine {

namespace {

constexpr float ShortestRaster = 16.f;
constexpr float LongestRaster = 2800.f;
/// Backdrops are not oversampled: they are soft, and slow to rasterise.
constexpr float LongestOversampled = 1000.f;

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

std::optional<Picture> SpriteCache::Load(const Sprite& sprite) const {
    const std::ifstream file(artFolder / (sprite.Name() + ".svg"), std::ios::binary);
    if (!file) {
        Log::Error("The sprite \"{}\" is missing", sprite.Name());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto picture = Picture::Parse(std::move(text).str());
    if (!picture)
        Log::Error("The sprite \"{}\" is not an SVG picture with a size", sprite.Name());
    return picture;
}

Texture& SpriteCache::Raster(Picture& picture, float pixelsPerUnit, bool gray) {
    const float longSide = std::max(picture.size.x, picture.size.y);
    const int step = StepFor(longSide * pixelsPerUnit);
    for (Picture::Raster& raster : picture.rasters) {
        if (raster.step == step && raster.gray == gray) {
            raster.lastDrawn = frame;
            return *raster.texture;
        }
    }

    const Vec2 size = picture.size * (static_cast<float>(Resolution::PixelsAt(step)) / longSide);
    Bitmap bitmap = picture.Rasterise(glm::max(Pixels(glm::round(size)), 1));
    if (gray)
        bitmap.TurnGray();
    bytes += bitmap.Bytes();
    picture.rasters.push_back({step, gray, frame, std::make_shared<Texture>(std::move(bitmap))});
    return *picture.rasters.back().texture;
}

void SpriteCache::BeginFrame() {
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
    bytes -= raster->texture->Picture().Bytes();
    owner->rasters.erase(raster);
    return true;
}

} // namespace Engine
