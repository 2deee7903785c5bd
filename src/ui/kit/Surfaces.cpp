/*
 * Makes the pictures on which screens are built, from single icons to cards and tiles. Two helpers
 * decide about touches: `Solid` leaves the image's hit target as it is, and `Icon` wraps `Solid`
 * and turns it off. Parts that should let touches through go through `Icon`, while panels, cards
 * and tiles use `Solid` for their ground. Children are added from back to front, so their order is
 * also the order of drawing.
 */
#include "ui/kit/Surfaces.h"

#include "engine/render/SpriteCache.h"
#include "ui/kit/Labels.h"

#include <fmt/format.h>

#include <array>

namespace Kestrun::Kit {

namespace {

/// How far the shadow in the bars' pictures reaches past their gold edge.
constexpr float BarShadow = 12.f;

Image& Solid(Node& parent, std::string name, Sprite sprite, const Anchor& anchor) {
    return Box(parent, std::move(name), anchor).Add<Image>(std::move(sprite));
}

// Splits the bar in two. A clear image fills the bar's exact rectangle and takes the touches,
// while the visible picture lies on an overlay that may be larger. The shadow can thus reach over
// the content beside the bar without blocking it.
Node& ScreenBar(Node& parent, std::string name, Sprite sprite, const Anchor& anchor, const Anchor& withShadow) {
    Node& bar = Box(parent, std::move(name), anchor);
    bar.Add<Image>(Color::Clear());
    Icon(Overlay(bar, "Plate", withShadow), "Picture", std::move(sprite), Anchor::Stretch());
    return bar;
}

} // namespace

// The enum values index the two arrays, so names and enumerators must stay in the same order:
// `BarFill` is 3 and `Gold` is 1, which gives "ui/bar_fill_gold". A value without a name makes
// `at` throw `std::out_of_range`.
Sprite SpriteOf(Toned picture, Theme::Tone tone) {
    constexpr std::array Pictures{"tile", "ground", "frame", "bar_fill", "pill", "ribbon", "ball", "dot"};
    constexpr std::array Tones{"night", "gold", "red", "green", "blue", "purple", "gray"};
    return Sprite(fmt::format("ui/{}_{}", Pictures.at(static_cast<std::size_t>(picture)),
                              Tones.at(static_cast<std::size_t>(tone))));
}

Image& Icon(Node& parent, std::string name, Sprite sprite, const Place& place) {
    Image& image =
        Solid(parent, std::move(name), std::move(sprite), place.value_or(Size(Theme::IconSize, Theme::IconSize)));
    image.SetHitTarget(false);
    return image;
}

void ExpectPictures() {
    // These are the prefixes of the sprite names used in the kit. Sprites under other prefixes,
    // such as "backdrops/", are not requested here.
    for (const char* folder : {"ui", "icons"})
        SpriteCache::Shared().ExpectFolder(folder);
}

Image& Backdrop(Node& parent, Sprite sprite) {
    auto& image = Overlay(parent, "Backdrop").Add<Image>(std::move(sprite), ImageMode::Cover);
    image.SetHitTarget(false);
    return image;
}

Image& Glow(Node& parent, std::string name, Color color, const Place& place) {
    Image& image = Icon(parent, std::move(name), Sprite("ui/glow"), place.value_or(Anchor::Stretch()));
    // An icon keeps its aspect by default. Stretching lets the light fill a place of any
    // proportions.
    image.SetMode(ImageMode::Stretch);
    image.SetColor(color);
    return image;
}

Image& Divider(Node& parent, const Place& place) {
    return Icon(parent, "Divider", Sprite("ui/divider"), place.value_or(Size(Fill, 24)));
}

Node& LockMark(Node& parent) {
    Node& mark = Icon(parent, "Lock", Sprite("icons/lock")).GetNode();
    mark.SetActive(false);
    return mark;
}

Node& FenceVeil(Node& parent, Sprite shape) {
    Image& veil = Icon(parent, "TutorialLock", std::move(shape), Anchor::Stretch());
    // `WithAlpha` replaces the 0.78 of `Shade` with 0.6, so the card stays easier to see than what
    // lies behind a window.
    veil.SetColor(Theme::Shade.WithAlpha(0.6f));
    veil.SetHitTarget(false);
    veil.GetNode().SetActive(false);
    return veil.GetNode();
}

Node& Well(Node& parent, std::string name, const Place& place) {
    return Icon(parent, std::move(name), Sprite("ui/well"), place.value_or(Anchor::Stretch())).GetNode();
}

Node& Tooltip(Node& parent, std::string name, const Place& place) {
    return Icon(parent, std::move(name), Sprite("ui/tooltip"), place.value_or(Anchor::Stretch())).GetNode();
}

Image& Dimmer(Node& parent, std::string name) {
    // Made without `Icon`, so the image keeps its hit target and stops touches meant for what lies
    // beneath.
    return Overlay(parent, std::move(name)).Add<Image>(Theme::Shade);
}

Node& Panel(Node& parent, std::string name, const Place& place) {
    return Solid(parent, std::move(name), Sprite("ui/panel"), place.value_or(Anchor::Stretch())).GetNode();
}

Node& TopBar(Node& parent, std::string name, float height) {
    // The negative last inset lets the picture reach 12 below the band, so that its gold edge, not
    // the end of its shadow, falls on the bar's edge. `BottomBar` does the same upward.
    return ScreenBar(parent, std::move(name), Sprite("ui/top_bar"), Anchor::TopBand(height),
                     Anchor::Stretch().Inset(0, 0, 0, -BarShadow));
}

Node& BottomBar(Node& parent, std::string name, float height) {
    return ScreenBar(parent, std::move(name), Sprite("ui/bottom_bar"), Anchor::BottomBand(height),
                     Anchor::Stretch().Inset(0, -BarShadow, 0, 0));
}

CardParts Card(Node& parent, std::string name, Theme::Tone tone, const Place& place) {
    Image& background = Solid(parent, std::move(name), SpriteOf(Toned::Ground, tone), place.value_or(Size(250, 330)));
    Node& node = background.GetNode();
    // At the default 250 by 330 the picture starts 0.14 * 330 + 12 = 58.2 above the bottom and is
    // 226 wide. It has no sprite until the caller sets one.
    Image& picture = Icon(node, "Picture", {}, Anchor::Between({0.f, 0.14f}, {1.f, 1.f}).Inset(12, 12));
    // Added after the picture so that the frame covers its edges.
    Image& border = Icon(node, "Border", SpriteOf(Toned::Frame, Theme::Tone::Gold), Anchor::Stretch());
    return {node, background, picture, border};
}

TileParts Tile(Node& parent, std::string name, Sprite icon, Theme::Tone tone, const Place& place) {
    Image& background = Solid(parent, std::move(name), SpriteOf(Toned::Tile, tone),
                              place.value_or(Size(Theme::TileSize, Theme::TileSize)));
    Node& node = background.GetNode();
    // The larger bottom inset makes room for the amount: on a tile of 170 the picture gets 138 by
    // 104.
    Image& picture = Icon(node, "Icon", std::move(icon), Anchor::Stretch().Inset(16, 16, 16, 50));
    // The band runs from 8 to 56 above the bottom, 6 into the picture's area, and is added last so
    // that the amount stays in front.
    Text& label = Label(node, "Label", Theme::Strong, Anchor::BottomBand(48).Inset(8, 0).At(0, 8));
    return {node, background, picture, label};
}

} // namespace Kestrun::Kit
