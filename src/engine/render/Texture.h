#pragma once

#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Engine {

/// A bitmap that triangles are drawn with. A window keeps a copy on the graphics card for as long as it lives.
class Texture {
public:
    /// The rows from `first` up to, but not including, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    explicit Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const Bitmap& Picture() const { return bitmap; }

    /// For writing into the given rows.
    Bitmap& Edit(Rows rows) {
        changed = changed.first == changed.end
                      ? rows
                      : Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)};
        return bitmap;
    }

    bool HasChanges() const { return changed.first < changed.end; }
    /// The rows edited since the last call.
    Rows TakeChanges() { return std::exchange(changed, {}); }

    /// Expires with the texture.
    std::weak_ptr<const void> Lifetime() const { return lifetime; }

private:
    Bitmap bitmap;
    Rows changed;
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

} // namespace Engine
