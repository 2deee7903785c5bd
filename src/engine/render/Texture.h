#pragma once

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// A picture in white of which only the opacity varies, at one byte a pixel: letters.
class Coverage {
public:
    Coverage() = default;
    explicit Coverage(Pixels size)
        : size(size), alphas(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {}

    Pixels Size() const { return size; }
    std::uint8_t* Row(int y) { return alphas.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    const std::uint8_t* Row(int y) const { return alphas.data() + static_cast<std::ptrdiff_t>(y) * size.x; }

private:
    Pixels size{0};
    std::vector<std::uint8_t> alphas;
};

/// A bitmap that triangles are drawn with. A window keeps a copy on the graphics card while it shows it.
class Texture {
public:
    /// The rows from `first` up to, but not including, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// A way to make the same bitmap again.
    using Remake = std::function<Bitmap()>;

    /// The pixels as they are read; valid until the texture changes.
    class Texels {
    public:
        Texels(const Texels&) = delete;
        Texels& operator=(const Texels&) = delete;
        Texels(Texels&&) = default;
        Texels& operator=(Texels&&) = default;
        ~Texels() = default;

        Pixels Size() const { return size; }
        Pixel At(Pixels position) const {
            const auto place = static_cast<std::ptrdiff_t>(position.y) * size.x + position.x;
            return colours ? colours[place] : Pixel{255, 255, 255, alphas[place]};
        }
        /// The given rows in colour, top row first, in the texture's own memory or written out into `scratch`.
        const Pixel* Colours(Rows rows, std::vector<Pixel>& scratch) const;

    private:
        friend class Texture;
        Texels() = default;

        Pixels size{0};
        const Pixel* colours = nullptr;
        const std::uint8_t* alphas = nullptr;
        /// Made again for this reading alone.
        Bitmap remade;
    };

    /// One that can `remake` its bitmap lets go of it once a window holds a copy.
    explicit Texture(Bitmap bitmap, Remake remake = {})
        : size(bitmap.Size()), bitmap(std::move(bitmap)), remake(std::move(remake)) {}
    explicit Texture(Coverage coverage) : size(coverage.Size()), isCoverage(true), coverage(std::move(coverage)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Pixels Size() const { return size; }
    /// What its pixels take in colour, as a window holds them.
    std::size_t Bytes() const {
        return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * sizeof(Pixel);
    }

    /// Makes the bitmap again if it has let go of it, which takes as long as it did the first time.
    Texels Read() const;

    /// For writing into the given rows of a coverage.
    Coverage& Edit(Rows rows) {
        changed = changed.first == changed.end
                      ? rows
                      : Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)};
        return coverage;
    }

    bool HasChanges() const { return changed.first < changed.end; }
    /// The rows edited since the last call.
    Rows TakeChanges() { return std::exchange(changed, {}); }

    /// For a window that has copied all of the pixels: one that can remake them drops its own.
    void LetGo() {
        if (remake && !HasChanges())
            bitmap = {};
    }
    bool HoldsPixels() const { return isCoverage || bitmap.Size() == size; }

    /// Expires with the texture.
    std::weak_ptr<const void> Lifetime() const { return lifetime; }

private:
    Pixels size;
    bool isCoverage = false;
    Bitmap bitmap;
    Coverage coverage;
    Remake remake;
    Rows changed;
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

} // namespace Engine
