#pragma once

#include "engine/widgets/graphics/Image.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// For layouts: a part that stays out of sight until its behaviour shows it.
inline Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

inline Node& Hidden(Image& image) {
    return Hidden(image.GetNode());
}

} // namespace Kestrun
