/*
 * Builds the equipment selection page and wires its widgets into the fields of
 * BattleEquipmentSelectionUI. From the header down, the page holds the slots, the scrolling
 * choices and the battle button. The cards are not made up front: their builders are stored as
 * templates, which PrepareItems instantiates once per hero or die. The tap handlers keep
 * references to the components, so those must live as long as the nodes that are tapped.
 */
#include "screens/equipment/EquipmentLayout.h"

#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/RectMask.h"
#include "screens/equipment/BattleEquipmentSelectionTutorial.h"
#include "screens/heroes/cards/HeroCardLayout.h"
#include "screens/world/RoadLayout.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/widgets/TutorialHand.h"

namespace Kestrun {

namespace {

// Used by both BuildSlots and BuildGrids, so the choices move down when the slots grow.
constexpr float SlotsHeight = 450.f;
constexpr float FooterHeight = 200.f;
constexpr float GridHeadingHeight = 100.f;
// The width of a die slot and of its picture, which is square: the item is 216 + 84 = 300 high,
// and the name takes 84 of that.
constexpr float DieSlotSize = 216.f;
constexpr float NameHeight = 84.f;
// Leaves a picture of 300 by 276 above the name.
constexpr Vec2 DieCardSize{300.f, 360.f};

/// Gives a card its hand and its info button, which sits on the corner of `picture`, and takes `fence` as its lock.
void BuildCardControls(EquipmentView& view, Node& picture, Node& fence) {
    view.canvasGroup = view.GetNode().GetOrAdd<CanvasGroup>();
    // The touch area overhangs the corner by 16 each way, and the badge is inset by 12 within it,
    // so a tap just beside the badge still counts.
    Node& info = Kit::Box(picture, "Info", Anchor::TopRight(Theme::MinTouchSize, Theme::MinTouchSize).At(16, 16));
    info.Add<Image>(Color::Clear());
    Text& letter = Kit::Badge(info, "Icon", Theme::Tone::Blue, Anchor::Stretch(12)).label;
    letter.SetText("i");
    letter.SetFontSize(Theme::Number.size);
    Kit::Tappable(info, [&view] { view.ShowInfo(); });
    view.infoBtn = info;
    view.lockImage = fence;
    view.tutorialHand = BuildTutorialHandOnPicture(picture, {30, 30});
}

/// A framed picture over its name. While it is empty it shows the placeholder, if it has one.
EquipmentItemView& BuildEquipmentItem(Node& parent, std::string name, const Anchor& anchor, Sprite placeholder = {}) {
    Node& node = Kit::Box(parent, std::move(name), anchor);
    node.Add<Image>(Color::Clear());
    auto& view = node.Add<EquipmentItemView>();
    view.defaultBorder = Kit::SpriteOf(Kit::Toned::Frame, Theme::Tone::Night);

    Node& picture = Kit::Well(node, "Picture", Anchor::Stretch().Inset(0, 0, 0, NameHeight));
    Kit::Icon(picture, "Placeholder", std::move(placeholder), Anchor::Stretch(40)).SetAlpha(0.22f);
    view.itemBackground = Kit::Icon(picture, "Background", {}, Anchor::Stretch());
    view.itemIcon = Kit::Icon(picture, "Icon", {}, Anchor::Stretch(18));
    view.border = Kit::Icon(picture, "Border", view.defaultBorder, Anchor::Stretch());

    // Lets a second border cover the right half only. Its icon starts one parent width further
    // left, so it is as wide as the whole picture and lines up with the main border, while the
    // mask cuts off its left half. In a picture 216 wide, the half runs from 108 to 216 and the
    // icon from 0 to 216.
    Node& rightHalf = Kit::Box(picture, "RightHalf", Anchor::Between({0.5f, 0.f}, {1.f, 1.f}));
    rightHalf.Add<RectMask>();
    view.secondaryBorder = Kit::Icon(rightHalf, "SecondaryBorder", {}, Anchor::Between({-1.f, 0.f}, {1.f, 1.f}));
    view.secondaryBorder->SetActive(false);

    // The label is 84 - 4 = 80 high, which leaves a gap of 4 under the picture, and the negative
    // inset lets it run 8 past each side.
    view.name = Kit::Label(node, "Name", Theme::Small.Sized(32).Wrapped().Aligned(TextAlign::Top),
                           Anchor::BottomBand(NameHeight - 4).Inset(-8, 0));
    BuildCardControls(view, picture, Kit::FenceVeil(picture, picture.Get<Image>()->GetSprite()));
    return view;
}

EquipmentItemView& BuildDieChoice(Node& grid) {
    auto& view = BuildEquipmentItem(grid, "Die", Anchor::Stretch());
    view.defaultBorder = Kit::SpriteOf(Kit::Toned::Frame, Theme::Tone::Gold);
    // The tap makes no sound of its own, as SelectItem plays one.
    Kit::Silent(Kit::Tappable(view.GetNode(), [&view] { view.Click(); }));
    return view;
}

EquipmentHeroView& BuildHeroChoice(Node& grid) {
    auto& card = BuildHeroCard(grid, "Hero");
    card.disabledIndicator = true;
    Kit::Silent(*card.button);
    // The view is added to the hero card's own node, passes on the card's clicks and uses its lock
    // image instead of a new fence.
    auto& view = card.GetNode().Add<EquipmentHeroView>();
    view.heroView = card;
    card.OnClick.AddListener([&view] { view.Click(); });
    BuildCardControls(view, card.GetNode(), *card.lockImage);
    return view;
}

template <class Slot>
Slot& BuildSlot(BattleEquipmentSelectionUI& ui, Node& row, std::string name, float width) {
    Node& node = Kit::Box(row, std::move(name), Kit::Size(width, Kit::Fill));
    auto& slot = node.Add<Slot>();
    slot.battleEquipmentSelectionUI = ui;
    Kit::Tappable(node, [&slot] { slot.Click(); });
    return slot;
}

JoinedHeroDieSlots& BuildHeroSlot(BattleEquipmentSelectionUI& ui, Node& row) {
    auto& slot = BuildSlot<JoinedHeroDieSlots>(ui, row, "HeroSlot", 452);
    Node& container = Kit::Box(slot.GetNode(), "Container");
    slot.movableContainer = container;
    // The portrait's 270 and the own die's 170 leave 12 of the slot's 452 between them.
    slot.heroItemView = BuildEquipmentItem(container, "Portrait", Anchor::LeftBand(270), Sprite("icons/heroes"));
    slot.heroDieItemView =
        BuildEquipmentItem(container, "OwnDie", Anchor::BottomRight(170, 170 + NameHeight), Sprite("icons/dice"));
    // This is the portrait's own label, so the colour and size set below restyle it rather than a
    // second name.
    slot.heroName = slot.heroItemView->name;
    slot.heroName->SetColor(Theme::Gold);
    slot.heroName->SetFontSize(Theme::Strong.size);
    return slot;
}

DieEquipmentSlot& BuildDieSlot(BattleEquipmentSelectionUI& ui, Node& row, std::string name) {
    auto& slot = BuildSlot<DieEquipmentSlot>(ui, row, std::move(name), DieSlotSize);
    slot.dieEquipmentItemView =
        BuildEquipmentItem(slot.GetNode(), "Item", Anchor::BottomBand(DieSlotSize + NameHeight), Sprite("icons/dice"));
    return slot;
}

void BuildSlots(BattleEquipmentSelectionUI& ui, Node& area) {
    Node& panel =
        Kit::Panel(area, "Slots", Anchor::TopBand(SlotsHeight).Inset(Theme::Gap, 0).At(0, -RoadHeaderHeight - 10));
    // The slots need 452 + 216 + 216 and two gaps of 36, which makes 956 in width.
    Node& row = Kit::Row(panel, 36.f, Anchor::Stretch().Inset(0, 30, 0, 34));
    ui.heroSlots = BuildHeroSlot(ui, row);
    ui.die1Slot = BuildDieSlot(ui, row, "DieSlot1");
    ui.die2Slot = BuildDieSlot(ui, row, "DieSlot2");
    ui.marker = Kit::Icon(panel, "Marker", Sprite("map/marker"), Anchor::Bottom(110, 60).At(0, -48)).GetNode();
}

/// The heading's wording follows the slots.
Node& BuildChoices(Node& content, std::string name, Ref<Text>& heading, Vec2 cellSize, float gap) {
    Node& grid = Kit::Box(content, std::move(name), Kit::Size(Kit::Fill, Kit::Fit));
    // The top padding of 100 holds the heading: a band of 84, then 16 left free before the first
    // cards. RefreshHeading later writes the text through the reference stored in `heading`.
    Kit::AsGrid(grid, cellSize, 3, gap).padding.top = GridHeadingHeight;
    Node& band = Kit::Overlay(grid, "Heading", Anchor::TopBand(GridHeadingHeight - 16).Inset(Theme::Gap, 0));
    heading = Kit::SectionHeading(band, "Text", {}, Anchor::Stretch());
    return grid;
}

void BuildGrids(BattleEquipmentSelectionUI& ui, Node& area) {
    // The slots end 10 + 450 = 460 below the header and the choices start at 494, which leaves 34
    // between the two.
    Node& well =
        Kit::Well(area, "Choices", Anchor::Stretch().Inset(14, RoadHeaderHeight + SlotsHeight + 44, 14, FooterHeight));
    Kit::Glow(well, "Glow", Theme::Arcane).SetAlpha(0.22f);
    Kit::Icon(well, "Emblem", Sprite("icons/pvp"), Anchor::Centre(520, 520).At(0, -40)).SetAlpha(0.06f);
    // Both grids share one scroll view, as RefreshItems shows just one of them at a time.
    const auto scroll = Kit::ScrollColumn(well, "Scroll", 0.f, Anchor::Stretch(6));
    ui.gridScroll = scroll.view;
    ui.heroesGrid = BuildChoices(scroll.content, "Heroes", ui.heroesHeading, HeroCardSize, 14.f);
    ui.itemsGrid = BuildChoices(scroll.content, "Dice", ui.itemsHeading, DieCardSize, 32.f);
    ui.heroViewPrefab = BuildHeroChoice;
    ui.equipmentItemViewPrefab = BuildDieChoice;
}

} // namespace

BattleEquipmentSelectionUI& BuildEquipmentSelection(WorldScreen& page) {
    auto& ui = BuildMenuPage<BattleEquipmentSelectionUI>(page.GetNode(), "Equipment");
    Node& area = BuildTallPageArea(ui.GetNode());
    ui.worldLabel = BuildWorldLabel(area);
    ui.backBtn = BuildRoadBackButton(area, page);
    ui.backBtnLock = BuildTutorialLock(ui.backBtn->GetNode(), Anchor::BottomRight(60, 60).At(16, -12));
    BuildGrids(ui, area);
    BuildSlots(ui, area);

    // The button's top is 32 + 140 = 172 above the foot, within the 200 that FooterHeight keeps
    // free of choices.
    const auto battle =
        Kit::PrimaryButton(
            area, "StartBattle", "equipment_fight", [&ui] { ui.StartBattle(); }, Anchor::Bottom(560, 140).At(0, 32))
            .WithIcon(Sprite("icons/pvp"));
    ui.battleBtn = battle.button;
    ui.battleBtnCanvasGroup = battle.node.GetOrAdd<CanvasGroup>();

    auto& tutorial = ui.GetNode().Add<BattleEquipmentSelectionTutorial>();
    tutorial.battleEquipmentSelectionUI = ui;
    tutorial.battleBtnTutorialHand = BuildTutorialHand(battle.node, "TutorialHand", {150, 20}, 135.f);
    return ui;
}

} // namespace Kestrun
