/*
 * Builds the nodes of the shop's tiles from Kit parts and hands them to a `ShopItemView`, which
 * fills them once it is given content. Pack and chest tiles share a toned ground and a buy button
 * along the bottom edge, while the boost tile is a strip whose picture, texts and button are
 * handed over to the view. Parts that a tile lacks stay unset and the view skips them: the timer
 * is built for the chest tile alone, the ribbon for the pack and boost tiles.
 */
#include "shop/view/tiles/ShopTileLayout.h"

#include "shop/view/tiles/ShopItemView.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

// Returns the ground picture's own node, so the tile's parts become its children and come after
// the frame.
Node& BuildTileGround(Node& parent, std::string name, Theme::Tone tone, const Anchor& place) {
    Node& node = Kit::Icon(parent, std::move(name), Kit::SpriteOf(Kit::Toned::Ground, tone), place).GetNode();
    Kit::Icon(node, "Frame", Kit::SpriteOf(Kit::Toned::Frame, tone), Anchor::Stretch());
    return node;
}

void WireBuyButton(ShopItemView& tile, const Kit::ButtonParts& buy) {
    tile.buyBttn = buy.button;
    tile.buyBttnText = buy.label;
}

// The band is 104 high and raised by 18, so it ends 122 above the tile's bottom edge. The pack
// tile's amount starts at 124, just clear of it.
void BuildBuyButton(ShopItemView& tile) {
    WireBuyButton(tile, Kit::PriceButton(tile.GetNode(), "Buy", {}, Anchor::BottomBand(104).Inset(20, 0).At(0, 18)));
}

void BuildPraise(ShopItemView& tile, const Anchor& place) {
    // `RefreshLabel` picks by index, so the order is fixed: 0 for the best offer, 1 for the most
    // popular.
    tile.offerSprites = {Sprite("shop/label_best"), Sprite("shop/label_popular")};
    Image& ribbon =
        Kit::Icon(Kit::Overlay(tile.GetNode(), "Praise", place), "Ribbon", tile.offerSprites[0], Anchor::Stretch());
    ribbon.SetPatternScale(0.5f);
    tile.offerLabelImage = ribbon;
    tile.labelText = Kit::Label(ribbon.GetNode(), "Label", Theme::Small, Anchor::Stretch().Inset(30, 2, 30, 14));
}

} // namespace

ShopItemView& BuildPackTile(Node& parent, std::string name, Theme::Tone tone) {
    Node& node = BuildTileGround(parent, std::move(name), tone, Kit::Size(PackTileSize.x, PackTileSize.y));
    auto& tile = node.Add<ShopItemView>();
    tile.itemImage = Kit::Icon(node, "Picture", {}, Anchor::Top(230, 210).At(0, -72));
    tile.titleText = Kit::Label(node, "Title", Theme::Strong.Sized(34), Anchor::TopBand(50).Inset(18, 0).At(0, -28));
    tile.descriptionText = Kit::Label(node, "Amount", Theme::Number.Sized(52), Anchor::BottomBand(64).At(0, 124));
    BuildBuyButton(tile);
    BuildPraise(tile, Anchor::Top(290, 64).At(0, 30));
    return tile;
}

/// The description sits under the title and the chest above the buy button, so that a finger on the button (the
/// chest lessons point there) lies across the picture rather than across words.
ShopItemView& BuildChestTile(Node& parent, std::string name, const Anchor& place) {
    Node& node = BuildTileGround(parent, std::move(name), Theme::Tone::Night, place);
    auto& tile = node.Add<ShopItemView>();
    Kit::Glow(node, "Glow", Color::Hex(0xFFE09A, 0.45f), Anchor::Top(300, 300).At(0, -180));
    // Measured down from the tile's top edge, the description fills 112 to 228 and the picture 230
    // to 430, so the timer at 382 lies over the picture's lower end.
    tile.itemImage = Kit::Icon(node, "Picture", {}, Anchor::Top(230, 200).At(0, -230));
    tile.titleText =
        Kit::Label(node, "Title", Theme::Subtitle.Sized(34).Wrapped(), Anchor::TopBand(92).Inset(16, 0).At(0, -22));
    tile.descriptionText = Kit::Label(node, "Description", Theme::Caption.Sized(Theme::MinTextSize),
                                      Anchor::TopBand(116).Inset(20, 0).At(0, -112));
    const auto timer = Kit::Pill(node, "Timer", {}, Theme::Tone::Night, Anchor::Top(Fit, 52).At(0, -382));
    tile.timerObj = timer.node;
    tile.timerText = timer.label;
    BuildBuyButton(tile);
    return tile;
}

ShopItemView& BuildXpBoostTile(Node& parent) {
    // No text ids are passed, since `ShopItemView::Init` writes both texts from the content.
    const auto strip = BuildShopStrip(parent, "XpBoost", Sprite("currency/xp_boost"));
    auto& tile = strip.node.Add<ShopItemView>();
    tile.itemImage = strip.picture;
    tile.titleText = strip.title;
    tile.descriptionText = strip.description;
    WireBuyButton(tile, strip.buy);
    BuildPraise(tile, Anchor::TopRight(290, 64).At(-26, 24));
    return tile;
}

ShopStripParts BuildShopStrip(Node& parent, std::string name, Sprite picture, std::string_view titleId,
                              std::string_view descriptionId) {
    Node& node = Kit::Panel(parent, std::move(name), Kit::Size(Fill, 220));
    Kit::AsRow(node, Theme::Gap, Theme::Inset);
    Image& image = Kit::Icon(node, "Picture", std::move(picture), Kit::Size(150, 150));
    Node& texts = Kit::Column(node, 0);
    Text& title = Kit::Label(texts, "Title", titleId, Theme::Title.Tinted(Theme::Gold).Left());
    Text& description = Kit::Label(texts, "Description", descriptionId, Theme::Caption.Left());
    // Filled by position, so the order must follow the fields of `ShopStripParts`. Title and
    // description have the same type, and swapping them would still compile.
    return {node, image, title, description, Kit::PriceButton(node, "Buy", {}, Kit::Size(280, Theme::ButtonHeight))};
}

Node& BuildShopSection(Node& page, std::string name, std::string_view headingId) {
    // The height fits the contents, so the section grows with what is added under its heading.
    Node& section = Kit::Box(page, std::move(name), Kit::Size(Fill, Fit));
    Kit::AsColumn(section);
    Kit::SectionHeading(section, "Heading", headingId);
    return section;
}

} // namespace Kestrun
