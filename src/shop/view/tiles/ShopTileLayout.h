#pragma once

#include "ui/kit/Kit.h"

namespace Kestrun {

class ShopItemView;

/// Three of them fill the page's width.
inline constexpr Vec2 PackTileSize{320.f, 470.f};

/// A pack of currency. Each tile's button is named "Buy".
ShopItemView& BuildPackTile(Node& parent, std::string name, Theme::Tone tone);
ShopItemView& BuildChestTile(Node& parent, std::string name, const Anchor& place);
ShopItemView& BuildXpBoostTile(Node& parent);

/// A strip across the page, with a picture, a title over a description, and a price.
struct ShopStripParts {
    Node& node;
    Image& picture;
    Text& title;
    Text& description;
    Kit::ButtonParts buy;
};
ShopStripParts BuildShopStrip(Node& parent, std::string name, Sprite picture, std::string_view titleId = {},
                              std::string_view descriptionId = {});

/// A column of the page that opens with a heading.
Node& BuildShopSection(Node& page, std::string name, std::string_view headingId);

} // namespace Kestrun
