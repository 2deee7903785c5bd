/*
 * Builds the nodes for the hero overview and for the list of upgrade rows, and hands the widgets
 * to the components that fill them. The builders set positions, fixed pictures and click handlers;
 * texts and pictures that depend on the hero are left empty here. Overview and rows share
 * HeroTierLabels, so each has to set all six of its references.
 */
#include "screens/heroes/info/HeroTiersLayout.h"

#include "content/assets/AssetsHeroes.h"
#include "screens/Hidden.h"
#include "screens/heroes/cards/HeroCardLayout.h"
#include "screens/heroes/info/HeroUpgradeRow.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Vfx.h"
#include "ui/widgets/GrayableGraphic.h"

namespace Kestrun {
namespace {

using Theme::Tone;

constexpr float PortraitWidth = 370.f;
constexpr float RaritiesHeight = 104.f;
constexpr float Rim = 26.f;
constexpr float RowHeight = 260.f;
constexpr float StarWidth = 164.f;
constexpr float PriceWidth = 240.f;

// Each figure takes its height from the band, so a band of 50 in a row and one of 68 in the
// overview need no separate builders.
void BuildFigures(Node& parent, HeroTierLabels& labels, const Anchor& band) {
    Node& row = Kit::Row(parent, Theme::Inset, band);
    const auto figure = [&](const char* name, const char* icon) -> Text& {
        return Kit::Counter(row, name, Sprite(icon), Kit::Size(Kit::Fill, band.sizeDelta.y)).label;
    };
    labels.healthText = figure("Health", "icons/health");
    labels.staminaText = figure("Stamina", "icons/stamina");
    labels.manaText = figure("Mana", "icons/mana");
}

void BuildPortrait(Node& side, HeroOverview& overview) {
    // The card stops short of the bottom by the height of the rarity tabs and a gap;
    // BuildHeroOverview puts the tabs there.
    const auto card =
        Kit::Card(side, "Portrait", Tone::Blue, Anchor::Stretch().Inset(0, 0, 0, RaritiesHeight + Theme::Gap));
    card.background.SetSprite(AssetsHeroes::Instance().defaultBackground);
    card.picture.GetNode().SetAnchor(Anchor::Stretch(20));
    overview.heroImage = card.picture;
    overview.heroBorder = card.border;
    // These three are what HeroOverview greys out for a locked hero. The level plate is not on the
    // list.
    for (Image* image : {&card.background, &card.picture, &card.border})
        overview.grayableGraphics.emplace_back(image->GetNode().Add<GrayableGraphic>());
    overview.lockedColor = Color::Hex(0x808080);

    // The offset moves the plate 10 out past the card's top left corner on both sides.
    Image& plate = Kit::Icon(card.node, "Level", Kit::SpriteOf(Kit::Toned::Tile, Tone::Night),
                             Anchor::TopLeft(100, 116).At(-10, 10));
    overview.levelText =
        Kit::Label(plate.GetNode(), "Text", Theme::Strong.Sized(34).Tinted(Theme::Gold), Anchor::Stretch(4));
}

// The icon ends 16 + 96 = 112 below the top, and the description starts at 116. The title starts
// at 134, clear of the icon's right edge at 20 + 96 = 116. A change to the icon's size has to move
// both.
void BuildPassive(Node& parent, HeroTierLabels& labels, const Anchor& anchor) {
    Node& well = Kit::Well(parent, "Passive", anchor);
    labels.skillIcon = Kit::Icon(well, "Icon", {}, Anchor::TopLeft(96, 96).At(20, -16));
    labels.skillTitleText =
        Kit::Label(well, "Title", Theme::Subtitle.Left(), Anchor::TopBand(96).Inset(134, 0, 20, 0).At(0, -16));
    labels.skillDescriptionText =
        Kit::Label(well, "Description", Theme::Body.Sized(36).Left(), Anchor::Stretch().Inset(26, 116, 20, 16));
}

// The compact form for a row. Icon and title start at 64, below the figures' band of 50, and end
// at 108, where the description begins.
void BuildRowPassive(Node& middle, HeroTierLabels& labels) {
    labels.skillIcon = Kit::Icon(middle, "SkillIcon", {}, Anchor::TopLeft(44, 44).At(0, -64));
    labels.skillTitleText = Kit::Label(middle, "SkillTitle", Theme::Small.Sized(32).Tinted(Theme::Gold).Left(),
                                       Anchor::TopBand(44).Inset(54, 0, 0, 0).At(0, -64));
    labels.skillDescriptionText = Kit::Label(middle, "SkillDescription", Theme::Body.Sized(Theme::MinTextSize).Left(),
                                             Anchor::Stretch().Inset(0, 108, 0, 0));
}

// The button, the first copy note and the bought seal share one slot. HeroUpgradeRow::Refresh
// shows one of them at a time, so they may overlap.
void BuildPrice(Node& slot, HeroUpgradeRow& row) {
    const auto buy = Kit::PriceButton(slot, "Buy", [&row] { row.BuyBtnClick(); }, Anchor::MiddleBand(168));
    // The click sound comes from the row, which adds it in OnStart.
    row.buyBtn = Kit::Silent(buy.button);
    // Two price lines, copies above soft currency, stand in for the button's single label.
    // Together they take 2 * 58 = 116 of its 168.
    buy.label.SetActive(false);
    Node& lines = Kit::Column(buy.content, 0, Kit::Size(Kit::Fill, Kit::Fill));
    row.costText = Kit::PriceLabel(lines, "Copies", Kit::Size(Kit::Fill, 58));
    row.costSoftText = Kit::PriceLabel(lines, "Soft", Kit::Size(Kit::Fill, 58));

    row.firstCopyNote = Kit::Label(slot, "FirstCopyNote", "hero_first_tier_note", Theme::Caption.Tinted(Theme::Ivory),
                                   Anchor::Stretch().Inset(8, 0))
                            .GetNode();

    row.boughtSection = Kit::Box(slot, "Bought");
    Node& seal = Kit::Ball(*row.boughtSection, "Seal", Tone::Green, Anchor::Centre(120, 120)).node;
    Kit::Icon(seal, "Tick", Sprite("icons/tick"), Anchor::Stretch(22));
}

// Serves as the panel's row template, so it runs once for each row the panel makes.
HeroUpgradeRow& BuildUpgradeRow(Node& list) {
    Node& tier = Kit::Box(list, "Tier", Kit::Size(Kit::Fill, RowHeight));
    auto& row = tier.Add<HeroUpgradeRow>();
    // The face is a child of the row's box, not the box itself. While it is hidden the box keeps
    // its height in the list, so scrolling stays steady and the panel can still test whether the
    // row is in view.
    Node& node = Hidden(Kit::Box(tier, "Face"));
    row.face = node;
    row.background = Kit::Icon(node, "Background", {}, Anchor::Stretch());
    row.border = Kit::Icon(node, "Border", {}, Anchor::Stretch());

    Node& star = Kit::Box(node, "Star", Anchor::Left(132, 132).At(22, 0));
    Kit::Icon(star, "Empty", Sprite("icons/star_empty"), Anchor::Stretch());
    row.starFill = Kit::Icon(star, "Fill", {}, Anchor::Stretch());
    row.tierText = Kit::Label(star, "Number", Theme::Number, Anchor::Stretch().At(0, -6));
    // Plays on the star of the row that was bought, as each row has its own event.
    row.OnUpgrade.AddListener([&star] { Kit::Vfx(star, "Sparkle"); });

    // The star ends at 22 + 132 = 154, and the gains start at 164. On the right the price takes 26
    // + 240 = 266, and the gains stop at 276, which leaves 10 free on either side.
    Node& middle = Kit::Box(node, "Gains", Anchor::Stretch().Inset(StarWidth, 32, PriceWidth + 36, 12));
    BuildFigures(middle, row.tierLabels, Anchor::TopBand(50).Inset(8, 0));
    BuildRowPassive(middle, row.tierLabels);
    BuildPrice(Kit::Box(node, "Price", Anchor::RightBand(PriceWidth).At(-Rim, 0)), row);
    return row;
}

} // namespace

HeroOverview& BuildHeroOverview(Node& parent, const Anchor& anchor) {
    Node& panel = Kit::Panel(parent, "Overview", anchor);
    // The component is added before its parts are built, because the builders write their widgets
    // into it.
    auto& overview = panel.Add<HeroOverview>();
    Node& side = Kit::Box(panel, "Side", Anchor::LeftBand(PortraitWidth).Inset(0, Rim, 0, Rim + 8).At(Rim, 0));
    BuildPortrait(side, overview);
    overview.tabController = BuildRarityTabs(side, Anchor::BottomBand(RaritiesHeight));

    // The left inset is the portrait's width with a rim on both sides: 370 + 2 * 26 = 422.
    Node& facts = Kit::Box(panel, "Facts", Anchor::Stretch().Inset(PortraitWidth + 2 * Rim, Rim, Rim, Rim + 8));
    overview.nameText = Kit::Label(facts, "Name", Theme::Title.Sized(68).Left(),
                                   Anchor::TopBand(Theme::ControlHeight).Inset(8, 0, 110, 0));
    BuildFigures(facts, overview.tierLabels, Anchor::TopBand(68).Inset(8, 0, 0, 0).At(0, -116));
    // The figures end at 116 + 68 = 184, so the passive's well starts 24 below them.
    BuildPassive(facts, overview.tierLabels, Anchor::Stretch().Inset(0, 208, 0, 0));
    return overview;
}

HeroUpgradesPanel& BuildHeroUpgradesPanel(Node& parent) {
    const auto scroll = Kit::ScrollColumn(parent, "Upgrades", Theme::SmallGap);
    auto& panel = scroll.node.Add<HeroUpgradesPanel>();
    panel.scrollRect = scroll.view;
    // Only the builder is handed over. No row exists until the panel asks for one.
    panel.heroUpgradeRowTemplate = BuildUpgradeRow;
    return panel;
}

} // namespace Kestrun
