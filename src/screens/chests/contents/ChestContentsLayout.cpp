/*
 * Builds the popup's tree and hands its nodes to the fields that the popup, the selector and the
 * tiles later fill. The frame, the chest card and the empty sections are made at once, while
 * chance blocks and tiles are passed on as functions that the popup runs for each chest. The order
 * of children matters twice: later ones lie over earlier ones, and the popup's clearing spares the
 * first one or two of a section.
 */
#include "screens/chests/contents/ChestContentsLayout.h"

#include "screens/chests/ChestLights.h"
#include "screens/chests/contents/ChanceBlock.h"
#include "screens/chests/contents/ChestSelector.h"
#include "screens/chests/contents/DropRateView.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {

namespace {

constexpr float HeadingHeight = 70.f;
/// How much of a tile's amount hangs below its picture.
constexpr float AmountOverhang = 24.f;
// The height adds the overhang to the width, so the picture stays square: 200 by 200 in a tile of
// 200 by 224.
constexpr Vec2 TileSize{200.f, 200.f + AmountOverhang};
constexpr Vec2 CurrencyTileSize{230.f, 230.f + AmountOverhang};
constexpr int TilesPerRow = 3;

DropRateView& BuildDropRateView(Node& parent) {
    Node& node = Kit::Box(parent, "DropRate");
    auto& view = node.Add<DropRateView>();
    view.rewardView = BuildRewardView(node, "Picture", Anchor::Stretch().Inset(0, 0, 0, AmountOverhang));
    // Added after the picture, so that it lies on top. Of its height of 52, 24 hang below the
    // picture and 28 cover its lower edge.
    view.amountPanel = BuildAmountPanel(node, Anchor::BottomBand(52).Inset(4, 0));
    return view;
}

ChestPercentLabel& BuildPercentLabel(Node& parent) {
    // The pill starts without text, which SetPercent writes later; its width is fitted to what it
    // holds.
    const auto pill = Kit::Pill(parent, "Chance", {}, Theme::Tone::Blue, Kit::Size(Kit::Fit, 64));
    auto& label = pill.node.Add<ChestPercentLabel>();
    label.percentText = pill.label;
    label.percentText->SetFontSize(Theme::Number.size);
    label.labelImage = pill.background;
    label.greaterChanceLabelColor = Color::Hex(0x90FF60);
    Kit::Label(pill.node, "Each", "chest_chance_each", Theme::Small);
    // The node is kept rather than the image, because SetPercent switches the whole icon on and
    // off.
    label.greaterChanceIcon = Kit::Icon(pill.node, "Greater", Sprite("icons/star"), Kit::Size(48, 48)).GetNode();
    return label;
}

ChanceBlock& BuildChanceBlock(Node& parent) {
    // The height is fitted to the content, as the number of tiles is known only when a chest is
    // shown: four tiles take two rows.
    Node& node = Kit::Well(parent, "ChanceBlock", Kit::Size(Kit::Fill, Kit::Fit));
    Kit::AsColumn(node, Theme::Gap, Theme::Gap);
    auto& block = node.Add<ChanceBlock>();
    block.label = BuildPercentLabel(node);
    block.grid = Kit::Grid(node, TileSize, TilesPerRow, Theme::Gap);
    return block;
}

Node& BuildSection(Node& list, std::string name, std::string_view headingId) {
    Node& section = Kit::Box(list, std::move(name), Kit::Size(Kit::Fill, Kit::Fit));
    Kit::AsColumn(section, Theme::SmallGap);
    // Must stay the first child, the one that the popup spares when it clears the section.
    Kit::SectionHeading(section, "Heading", headingId, Kit::Size(Kit::Fill, HeadingHeight));
    return section;
}

// The tiles become direct children of this grid, next to the heading and the ground. Those two are
// overlays with anchors of their own, so it is padding, not a cell, that makes room for the
// heading.
Node& BuildCurrenciesSection(Node& list) {
    constexpr float Top = HeadingHeight + Theme::SmallGap;
    Node& section = Kit::Box(list, "Currencies", Kit::Size(Kit::Fill, Kit::Fit));
    // Added to the padding that the grid already has, so the tiles keep their gap to the upper
    // edge of the ground, which starts at the same height.
    Kit::AsGrid(section, CurrencyTileSize, 2, Theme::Gap, Theme::Gap).padding.top += Top;
    Kit::SectionHeading(Kit::Overlay(section, "Top", Anchor::TopBand(HeadingHeight)), "Heading", "chest_currencies",
                        Anchor::Stretch());
    // Second child, after the heading: the popup's clearing spares exactly these two, and the
    // tiles that come later lie over the ground.
    Kit::Well(Kit::Overlay(section, "Ground", Anchor::Stretch().Inset(0, Top, 0, 0)), "Well");
    return section;
}

// Stacked from back to front: ground, pattern, halo, border, chest. The four pictures start out
// empty and get their sprites from SetChest.
Chests::ChestView& BuildChestCard(Node& parent) {
    Node& node = Kit::Box(parent, "ChestCard", Anchor::Centre(560, 360));
    auto& card = node.Add<Chests::ChestView>();
    card.background1 = Kit::Icon(node, "Ground", {}, Anchor::Stretch());
    card.background2 = Kit::Icon(node, "Pattern", {}, Anchor::Stretch(10));
    // At 380 the halo reaches 10 beyond the card's height of 360 at the top and at the bottom.
    BuildChestHalo(node, 380);
    card.border = Kit::Icon(node, "Border", {}, Anchor::Stretch());
    card.chestIcon = Kit::Icon(node, "Chest", {}, Anchor::Centre(340, 340).At(0, 14));
    return card;
}

ChestSelector& BuildChestSelector(Node& parent) {
    Node& node = Kit::Box(parent, "Chests", Kit::Size(Kit::Fill, 360));
    auto& selector = node.Add<ChestSelector>();
    selector.loop = true;
    // The selector passes each selected chest to this card, so it must be set before the first
    // selection.
    selector.chestView = BuildChestCard(node);
    selector.leftBtn =
        Kit::IconButton(node, "Previous", Sprite("icons/back"), {}, Anchor::Left(120, 140), Kit::ButtonStyle::Secondary)
            .button;
    selector.rightBtn =
        Kit::IconButton(node, "Next", Sprite("icons/next"), {}, Anchor::Right(120, 140), Kit::ButtonStyle::Secondary)
            .button;
    return selector;
}

} // namespace

// Returns the popup without a chest; Init gives it one and opens it.
ChestContentsInfoPopup& BuildChestContentsInfoPopup(Node& parent) {
    auto& popup = BuildWindow<ChestContentsInfoPopup>(parent, "ChestContents");
    BuildCloseOnTapOutside(popup);
    const auto frame = BuildWindowFrame(popup, {}, Kit::Size(Theme::WindowWidth, 1540).At(0, -20));
    Kit::AsColumn(frame.body);
    popup.title = frame.title;
    popup.chestSelector = BuildChestSelector(frame.body);

    const auto list = Kit::ScrollColumn(frame.body, "Odds", Theme::SmallGap);
    // Sections and dividers are created in the order in which the column shows them, so moving one
    // here moves it on the screen.
    popup.diceSection = BuildSection(list.content, "Dice", "chest_die_shards");
    popup.dividers[0] = Kit::Divider(list.content).GetNode();
    popup.heroesSection = BuildSection(list.content, "Heroes", "chest_hero_cards");
    popup.dividers[1] = Kit::Divider(list.content).GetNode();
    popup.currenciesSection = BuildCurrenciesSection(list.content);
    // Functions, not finished nodes: each Instantiate in the popup builds a new block or tile
    // under the node it names.
    popup.percentSectionPrefab = BuildChanceBlock;
    popup.dropRateViewPrefab = BuildDropRateView;

    // Takes the list back to its top for each newly selected chest. The capture names the view, as
    // the local list is gone by the time a page is turned.
    popup.chestSelector->OnObjectSelected.AddListener([&view = list.view](const ContentShop::ParsedChest*) {
        // Stopped first, or a list still gliding from a swipe would move away from the top again.
        view.StopMovement();
        view.content->SetAnchoredPosition(Vec2(0.f));
    });
    return popup;
}

} // namespace Kestrun
