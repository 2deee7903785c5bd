#pragma once

#include "engine/base/Assets.h"
#include "engine/render/Picture.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {

/// Loads the pictures that sprites name, and rasterises each once for every size at which it is drawn.
class SpriteCache {
public:
    static constexpr std::size_t DefaultBudget = std::size_t{160} << 20U;

    /// `budget` is how many bytes of rasters it keeps.
    explicit SpriteCache(std::filesystem::path artFolder, std::size_t budget = DefaultBudget);

    /// The application's own, which reads resources/art/.
    static SpriteCache& Shared();

    /// The picture, which lives as long as the cache. One that is missing or broken is none, and logs an error once.
    Picture* Find(const Sprite& sprite);

    /// A raster that is sharp when one unit of the picture covers so many pixels. It lives until `BeginFrame`.
    Texture& Raster(Picture& picture, float pixelsPerUnit, bool gray);

    /// Gets back under the budget by dropping what has not been drawn for longest.
    void BeginFrame();

    std::size_t Bytes() const { return bytes; }

private:
    std::optional<Picture> Load(const Sprite& sprite) const;
    bool DropOldest();

    std::filesystem::path artFolder;
    std::size_t budget;
    std::size_t bytes = 0;
    std::uint64_t frame = 0;
    std::unordered_map<std::string, std::optional<Picture>> pictures;
};

} // namespace Engine
