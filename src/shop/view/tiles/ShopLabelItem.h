#pragma once

#include "utility/Prelude.h"

#include <array>
#include <string_view>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// The ribbon that praises a tile of the shop.
class ShopLabelItem : public Component {
public:
    /// Takes a translation id. An empty one hides the ribbon.
    void RefreshLabel(std::string_view label) const;

    /// None on a tile without a ribbon.
    Ref<Image> offerLabelImage;
    Ref<Text> labelText;
    /// For the best offer, and for the most popular.
    std::array<Sprite, 2> offerSprites;
};

} // namespace Kestrun
