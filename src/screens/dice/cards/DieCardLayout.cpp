/*
 * Builds die cards in two sizes, and the shards bar that they carry. BuildCard makes both sizes
 * from a CardLook and stores the parts in a DieView, which fills them once it is given a die. The
 * bar, the name and the picture are stacked from the bottom edge up, and the picture takes the
 * height that is left. The badges, the veil and the tutorial hand are added after these, so they
 * lie on top.
 */
#include "screens/dice/cards/DieCardLayout.h"

#include "engine/widgets/graphics/RectMask.h"
#include "screens/Hidden.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/widgets/TutorialHand.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {

namespace {

/// What differs between the two sizes of card.
struct CardLook {
    float rim;
    float nameHeight;
    Theme::Lettering name;
    float badgeSize;
    float padlockSize;
    /// Keeps the picture clear of the level.
    float pictureBottom;

    // The bar stands at rim + 8 in BuildCard, so this is exactly its upper edge, where the name
    // begins. The two offsets have to change together, or the name and the bar overlap.
    constexpr float NameBottom() const { return rim + Theme::BarHeight + 8.f; }
};

constexpr CardLook Large{16.f, 80.f, Theme::Strong.Sized(34).Wrapped(), 76.f, 68.f, 44.f};
constexpr CardLook Small{10.f, 88.f, Theme::Small.Wrapped(), 60.f, 46.f, 46.f};

PulsatingUIElement& BuildForgeBadge(Node& card, float size) {
    // The pivot in the middle lets the badge swell evenly to all sides when it pulses.
    const auto badge = Kit::Badge(card, "TierIndicator", Theme::Tone::Green,
                                  Anchor::TopLeft(size, size).At(-10, 10).Pivot(0.5f, 0.5f));
    // A sixth is left free on each side: a badge of 60 has margins of 10 and an icon of 40.
    Kit::Icon(badge.node, "Icon", Sprite("icons/forge"), Anchor::Stretch(size / 6));
    auto& pulse = badge.node.Add<PulsatingUIElement>();
    pulse.maxScaleMultiplier = Vec2(1.15f);
    badge.node.SetActive(false);
    return pulse;
}

void BuildPicture(Node& node, DieView& card, const CardLook& look) {
    // Below the picture lie the rim, the gap of 8, the bar and the name: 16 + 8 + 80 = 104 plus
    // the bar's height on a large card, 10 + 8 + 88 = 106 plus it on a small one.
    card.itemBackground = Kit::Icon(
        node, "Item", {}, Anchor::Stretch().Inset(look.rim, look.rim, look.rim, look.NameBottom() + look.nameHeight));
    Node& item = card.itemBackground->GetNode();
    card.itemBackgroundGrayable = item.Add<GrayableGraphic>();
    card.itemIcon =
        Kit::Icon(item, "Icon", {}, Anchor::Between({0.08f, 0.f}, {0.92f, 0.95f}).Inset(0, 0, 0, look.pictureBottom));
    card.itemIconGrayable = card.itemIcon->GetNode().Add<GrayableGraphic>();
    card.lockGroup = Hidden(Kit::Icon(item, "Padlock", Sprite("icons/lock"),
                                      Anchor::BottomRight(look.padlockSize, look.padlockSize).At(-4, 6)));

    const Anchor level = Anchor::BottomLeft(122, 44).At(5, 6);
    card.lockedLvlBg =
        Hidden(Kit::Icon(item, "LockedLevel", Kit::SpriteOf(Kit::Toned::Pill, Theme::Tone::Gray), level));
    card.lvlLabel = Kit::Label(item, "Level", Theme::Small.Sized(32), level);
}

DieView& BuildCard(Node& parent, std::string name, const Kit::Place& place, const CardLook& look) {
    Node& node = Kit::Panel(parent, std::move(name), place.value_or(Kit::Size(DieCardSize.x, DieCardSize.y)));
    auto& card = node.Add<DieView>();
    card.background = node.Get<Image>();
    // Read from the panel before DieView::ShowOwned can swap the sprite, as that is where the
    // owned look is taken from afterwards.
    card.unlockedSprite = card.background->GetSprite();
    card.lockedSprite = Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Gray);
    card.button = Kit::Tappable(node, [&card] { card.OnClick.Raise(); });

    BuildPicture(node, card, look);
    card.itemName = Kit::Label(node, "Name", look.name,
                               Anchor::BottomBand(look.nameHeight).Inset(look.rim + 4, 0).At(0, look.NameBottom()));
    card.shardsBar = BuildShardsBar(
        node, Anchor::BottomBand(Theme::BarHeight).Inset(look.rim + 10, 0, look.rim, 0).At(0, look.rim + 8));

    card.indicatorSide = Widgets::BuildPulsingBadge(node, "SideIndicator");
    card.indicatorTier = BuildForgeBadge(node, look.badgeSize);
    card.lockImage = Kit::FenceVeil(node, card.unlockedSprite);
    card.tutorialHand = BuildTutorialHandOnPicture(node, {30, 40});
    return card;
}

} // namespace

ShardsBar& BuildShardsBar(Node& parent, const Kit::Place& place) {
    const auto parts = Kit::Bar(parent, "Shards", Theme::Tone::Purple, place);
    auto& bar = parts.node.Add<ShardsBar>();
    Node& fill = parts.fill.GetNode();
    // The glow at the end is a child of the fill, so the mask cuts off what juts out of the bar
    // when the fill is nearly empty or nearly full.
    fill.Add<RectMask>();
    bar.progressBarFill = parts.fill;
    bar.progressValue = parts.label;
    // ShardsBar puts the pivot where the fill stops, so about 25 of the glow's 36 lie over the
    // filled part and 11 run ahead of it.
    Image& end = Kit::Glow(fill, "End", Theme::Ivory, Anchor::LeftBand(36).Pivot(0.7f, 0.5f));
    bar.progressBarEnd = Hidden(end);
    constexpr float IconSize = 50.f;
    constexpr float IconOut = 18.f;
    // Of the icon's 50, 18 hang out on the left and 32 cover the bar; the label starts at 34,
    // which leaves 2 between them.
    Kit::Icon(parts.node, "Icon", Sprite("currency/shards"), Anchor::Left(IconSize, IconSize).At(-IconOut, 0));
    // Three digits on either side need the whole width of a small card, but must stay clear of the shard.
    parts.label.GetNode().SetAnchor(Anchor::Stretch().Inset(IconSize - IconOut + 2, 0, -6, 0));
    return bar;
}

DieView& BuildDieCard(Node& parent, std::string name, const Kit::Place& place) {
    return BuildCard(parent, std::move(name), place, Large);
}

DieView& BuildSmallDieCard(Node& parent, std::string name, const Kit::Place& place) {
    return BuildCard(parent, std::move(name), place, Small);
}

} // namespace Kestrun
