#pragma once

#include "engine/base/Assets.h"

#include <string_view>

namespace Content {

/// A picture's name without its folders, which is what the art tables search by.
inline std::string_view FileNameOf(const Engine::Sprite& sprite) {
    const std::string_view name = sprite.Name();
    return name.substr(name.rfind('/') + 1);
}

} // namespace Content
