#include "screens/dice/cards/DieCardLayout.h"

#include "engine/widgets/graphics/RectMask.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {

namespace {

constexpr float Rim = 16.f;
constexpr float NameHeight = 56.f;
constexpr float NameBottom = Rim + Theme::BarHeight + 8.f;
constexpr float BadgeSize = 76.f;

Node& Hidden(Image& image) {
    image.SetActive(false);
    return image.GetNode();
}

PulsatingUIElement& BuildForgeBadge(Node& card) {
    const auto badge = Kit::Badge(card, "TierIndicator", Theme::Tone::Green,
                                  Anchor::TopLeft(BadgeSize, BadgeSize).At(-10, 10).Pivot(0.5f, 0.5f));
    Kit::Icon(badge.node, "Icon", Sprite("icons/forge"), Anchor::Stretch(13));
    auto& pulse = badge.node.Add<PulsatingUIElement>();
    pulse.maxScaleMultiplier = Vec2(1.15f);
    badge.node.SetActive(false);
    return pulse;
}

void BuildPicture(Node& node, DieView& card) {
    card.itemBackground = Kit::Icon(node, "Item", {}, Anchor::Stretch().Inset(Rim, Rim, Rim, NameBottom + NameHeight));
    Node& item = card.itemBackground->GetNode();
    card.itemBackgroundGrayable = item.Add<GrayableGraphic>();
    card.itemIcon = Kit::Icon(item, "Icon", {}, Anchor::Between({0.1f, 0.1f}, {0.9f, 0.92f}));
    card.itemIconGrayable = card.itemIcon->GetNode().Add<GrayableGraphic>();
    card.lockGroup = Hidden(Kit::Icon(item, "Padlock", Sprite("icons/lock"), Anchor::BottomRight(68, 68).At(-8, 8)));

    const Anchor level = Anchor::BottomLeft(130, 46).At(8, 8);
    card.lockedLvlBg =
        Hidden(Kit::Icon(item, "LockedLevel", Kit::SpriteOf(Kit::Toned::Pill, Theme::Tone::Gray), level));
    card.lvlLabel = Kit::Label(item, "Level", Theme::Small.Sized(32), level);
}

} // namespace

ShardsBar& BuildShardsBar(Node& parent, const Kit::Place& place) {
    const auto parts = Kit::Bar(parent, "Shards", Theme::Tone::Purple, place);
    auto& bar = parts.node.Add<ShardsBar>();
    Node& fill = parts.fill.GetNode();
    fill.Add<RectMask>();
    bar.progressBarFill = parts.fill;
    bar.progressValue = parts.label;
    Image& end = Kit::Glow(fill, "End", Theme::Ivory, Anchor::LeftBand(36).Pivot(0.7f, 0.5f));
    bar.progressBarEnd = Hidden(end);
    Kit::Icon(parts.node, "Icon", Sprite("currency/shards"), Anchor::Left(60, 60).At(-14, 0));
    return bar;
}

DieView& BuildDieCard(Node& parent, std::string name, const Kit::Place& place) {
    Node& node = Kit::Panel(parent, std::move(name), place.value_or(Kit::Size(DieCardSize.x, DieCardSize.y)));
    auto& card = node.Add<DieView>();
    card.background = node.Get<Image>();
    card.unlockedSprite = card.background->GetSprite();
    card.lockedSprite = Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Gray);
    card.button = Kit::Tappable(node, [&card] { card.OnClick.Raise(); });

    BuildPicture(node, card);
    card.itemName = Kit::Label(node, "Name", Theme::Strong.Sized(34),
                               Anchor::BottomBand(NameHeight).Inset(Rim, 0).At(0, NameBottom));
    card.shardsBar =
        BuildShardsBar(node, Anchor::BottomBand(Theme::BarHeight).Inset(Rim + 10, 0, Rim, 0).At(0, Rim + 8));

    card.indicatorSide = Widgets::BuildPulsingBadge(node, "SideIndicator");
    card.indicatorTier = BuildForgeBadge(node);
    card.lockImage = Hidden(Kit::Icon(node, "TutorialLock", Sprite("icons/lock"), Anchor::Centre(130, 130).At(0, 50)));
    card.tutorialHand =
        Hidden(Kit::Icon(node, "TutorialHand", Sprite("tutorial/hand"), Anchor::Centre(170, 170).At(60, -30)));
    return card;
}

} // namespace Kestrun
