#pragma once

#include "engine/base/Assets.h"
#include "engine/base/OrderQueue.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Loads the pictures that sprites name, and rasterises each once for every size at which it is drawn.
class SpriteCache {
public:
    static constexpr std::size_t DefaultBudget = std::size_t{32} << 20U;

    /// `budget` is how many bytes of rasters it keeps.
    explicit SpriteCache(std::filesystem::path artFolder, std::size_t budget = DefaultBudget);
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The application's own, which reads resources/art/.
    static SpriteCache& Shared();

    /// The picture, which lives as long as the cache. One that is missing or broken is none, and logs an error once.
    Picture* Find(const Sprite& sprite);

    /// A picture that is likely to be drawn before long, for `LoadAhead` to read.
    void Expect(const Sprite& sprite);
    /// Every picture in a folder of the art, such as "icons", in the order of their names.
    void ExpectFolder(const std::string& folder);
    /// How many pictures have been expected so far, so that `LoadAhead` can read those before any expected later.
    std::size_t ExpectedSoFar() const { return expected.size(); }
    /// Reads the pictures expected, in order, for at most `budget`, so that a page or window that shows many of them
    /// for the first time need not read their files. With `upTo`, it reads none after the first so many expected.
    /// Returns whether any of those are left.
    bool LoadAhead(std::chrono::microseconds budget, std::size_t upTo = std::numeric_limits<std::size_t>::max());

    /// A raster that is sharp when one unit of the picture covers so many pixels. It lives until `BeginFrame`.
    Texture& Raster(Picture& picture, float pixelsPerUnit, bool gray);

    /// From now on other threads make the rasters, and a frame spends no time on them. Until one is ready, `Raster`
    /// gives another size of the picture, a blurred draft of a large one, or nothing visible.
    void RasteriseInBackground() {
        if (!rasterising)
            rasterising.emplace(&Order::Rasterise);
    }

    /// Whether `Raster` gives something visible of the picture, at some size.
    static bool HasRaster(const Picture& picture, bool gray);

    /// Gets back under the budget by dropping what has not been drawn for longest.
    void BeginFrame();

    std::size_t Bytes() const { return bytes; }
    /// Whether a raster that was asked for is still on its way, so that a picture shows as a stand-in.
    bool IsRasterising() const { return !onTheirWay.empty(); }

private:
    /// One size of a picture, in colour or gray.
    struct Order {
        Picture* picture;
        int step;
        bool gray;

        Bitmap Rasterise() const;
        bool operator==(const Order&) const = default;
    };

    bool IsQueued(const Order& order) const;
    void Queue(const Order& order);
    void TakeInMade();
    Texture& StandInFor(const Order& order);
    Texture& Keep(const Order& order, Bitmap bitmap);
    Texture& Use(Picture::Raster& raster) const;
    std::optional<Picture> Load(const Sprite& sprite) const;
    std::filesystem::path FileOf(const Sprite& sprite) const { return artFolder / (sprite.Name() + ".svg"); }
    bool DropOldest();

    std::filesystem::path artFolder;
    std::size_t budget;
    std::size_t bytes = 0;
    std::uint64_t frame = 0;
    std::unordered_map<std::string, std::optional<Picture>> pictures;
    /// Every picture expected, in order; those before `nextExpected` have been read or found read.
    std::vector<Sprite> expected;
    std::size_t nextExpected = 0;

    Texture nothing{Bitmap({1, 1})};
    /// Handed over and not yet taken in, in order.
    std::vector<Order> onTheirWay;
    // Last, so that its threads end before the pictures that they read.
    std::optional<OrderQueue<Order, Bitmap>> rasterising;
};

} // namespace Engine
