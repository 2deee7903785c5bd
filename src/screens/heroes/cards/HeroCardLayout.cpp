/*
 * Assembles a hero card from kit parts and hands each widget to the card's component, which fills
 * them once it is bound to a hero. The same rarity row can also be built alone for other parents.
 * Build order matters, since later children lie in front of earlier ones.
 */
#include "screens/heroes/cards/HeroCardLayout.h"

#include "content/assets/AssetsHeroes.h"
#include "screens/Hidden.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardArt.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/widgets/TutorialHand.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {

namespace {

constexpr float TabsHeight = 96.f;
constexpr float NameHeight = 60.f;
// Margin between the card's edge and its portrait, name and tabs.
constexpr float Rim = 16.f;
/// From the card's bottom edge to its name.
constexpr float NameBottom = Rim + TabsHeight + 10.f;

RarityTab& BuildRarityTab(Node& row, int duplicateTier) {
    Node& slot = Kit::Box(row, fmt::format("Rarity{}", duplicateTier), Kit::Size(Kit::Fill, Kit::Fill));
    auto& tab = slot.Add<RarityTab>();
    tab.regularSprite = Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Night);
    tab.selectedSprite = Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Gold);
    tab.disabledSprite = Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Gray);
    tab.background = Kit::Icon(slot, "Plate", tab.regularSprite, Anchor::Stretch());
    tab.background->SetPatternScale(0.5f);
    Node& plate = tab.background->GetNode();
    // The plate inside the slot is what shifts on selection, so the slot itself keeps its place in
    // the row.
    tab.content = plate;
    tab.selectOffset = {0.f, 8.f};
    // The bottom inset of 40 leaves free the band that the amount takes below.
    Kit::Icon(plate, "Icon", RewardArt::CopiesIcon(duplicateTier), Anchor::Stretch().Inset(5, 7, 5, 40));
    tab.amountText = Kit::Label(plate, "Amount", Theme::Small, Anchor::BottomBand(40).Inset(2, 0).At(0, 3));
    return tab;
}

Text& BuildLevelBadge(Node& card) {
    Image& plate = Kit::Icon(card, "Level", Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Night),
                             Anchor::TopLeft(90, 116).At(-6, 6));
    return Kit::Label(plate.GetNode(), "Text", Theme::Small.Tinted(Theme::Gold), Anchor::Stretch(4));
}

} // namespace

HeroRarityTabController& BuildRarityTabs(Node& parent, const Kit::Place& place) {
    Node& row = Kit::Box(parent, "Rarities", place.value_or(Kit::Size(Kit::Fill, TabsHeight)));
    Kit::AsRow(row, 3);
    auto& tabs = row.Add<HeroRarityTabController>();
    // RarityTabController numbers the tabs by position, starting at tier 1, so the cards here have
    // to come in tier order without gaps.
    for (const auto& card : ContentHeroes::Instance().heroCards)
        tabs.AddTab(BuildRarityTab(row, card.cardTier));
    return tabs;
}

HeroScreenHeroItemView& BuildHeroCard(Node& parent, std::string name, const Kit::Place& place) {
    const auto parts = Kit::Card(parent, std::move(name), Theme::Tone::Blue,
                                 place.value_or(Kit::Size(HeroCardSize.x, HeroCardSize.y)));
    Node& node = parts.node;
    auto& card = node.Add<HeroScreenHeroItemView>();
    card.button = Kit::Tappable(node, [&card] { card.OnClick.Raise(); });

    parts.background.SetSprite(AssetsHeroes::Instance().defaultBackground);
    // The bottom inset is 122 + 60 - 12 = 170, while the name's band reaches from 122 to 182, so
    // the portrait runs 12 units behind the name. At the default size it is 292 wide and 278 high.
    parts.picture.GetNode().SetAnchor(Anchor::Stretch().Inset(Rim, 2 * Rim, Rim, NameBottom + NameHeight - 12));
    card.heroAvatarImage = parts.picture;
    card.heroBorderImage = parts.border;
    // These three turn gray while the hero is locked; the name and level keep their colours.
    for (Image* image : {&parts.background, &parts.picture, &parts.border})
        card.grayableGraphics.emplace_back(image->GetNode().Add<GrayableGraphic>());
    card.lockedColor = Color::Hex(0x808080);

    card.heroNameText =
        Kit::Pill(node, "Name", {}, Theme::Tone::Night, Anchor::BottomBand(NameHeight).Inset(Rim, 0).At(0, NameBottom))
            .label;
    card.heroNameText->SetFontSize(Theme::Strong.size);
    card.levelLabel = BuildLevelBadge(node);
    card.rarityTabController = BuildRarityTabs(node, Anchor::BottomBand(TabsHeight).Inset(Rim, 0).At(0, Rim));
    // Lies over the rarity row: it spans 22 to 114 from the bottom, the row 16 to 112. ShowLocked
    // shows one and hides the other.
    card.padlock = Hidden(Kit::Icon(node, "Padlock", Sprite("icons/lock"), Anchor::Bottom(92, 92).At(0, Rim + 6)));

    // The badge gets a node of its own around it, so a card with disabledIndicator can hide it
    // whatever its pulse is doing.
    card.indicator = Kit::Box(node, "Indicator");
    card.pulsatingUIElement = Widgets::BuildPulsingBadge(*card.indicator);
    // Takes the background's sprite so that the veil has the card's shape. It is built after the
    // card's contents to cover them, and before the hand, which must stay visible on top.
    card.lockImage = Kit::FenceVeil(node, parts.background.GetSprite());
    card.tutorialHand = BuildTutorialHandOnPicture(node, {30, 40});
    return card;
}

} // namespace Kestrun
