/*
 * Builds the node trees of the developers' panels and joins their buttons to the components that
 * do the work. Each builder adds the component first, since the button actions capture it by
 * reference, and then hands it the nodes that it shows, hides or reads. The debug window and its
 * opener get a layer of their own, while the battle, hero and level panels hang in the screen that
 * is passed in and are left out unless `DebugManager` allows debugging. The small helpers at the
 * top give all of them the same button, field and form.
 */
#include "debug/DebugLayouts.h"

#include "battle_view/hud/HudLayout.h"
#include "debug/DebugElement.h"
#include "debug/panels/BattleDebugUI.h"
#include "debug/panels/HeroScreenDebug.h"
#include "debug/panels/HeroScreenHeroInfo.h"
#include "debug/panels/LevelSelectionDebug.h"
#include "debug/window/DebugAddCurrencyButton.h"
#include "debug/window/DebugButton.h"
#include "debug/window/DebugWindow.h"
#include "engine/widgets/graphics/Canvas.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "screens/world/map/LevelSelectionUI.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/WindowManager.h"

// The tools are for developers, so their texts are plain English and have no translation ids.
namespace Kestrun {
namespace {

using Kit::ButtonStyle;
using Kit::Fill;
using Kit::Fit;
using Kit::Size;

// The least size for a finger sets the height of every button here, and so also the column that a
// toggle takes up at the left edge.
constexpr float RowHeight = Theme::MinTouchSize;
constexpr float EdgeGap = 6.f;
/// From the screen's left edge to a panel, past the button that opens it.
constexpr float PanelOffset = RowHeight + 2 * EdgeGap;
constexpr float FormWidth = 560.f;
// Has to hold a whole grid row: three cells of 296 are 888, which leaves 80 of the 968 for the
// gaps between them and the margins at both sides.
constexpr float BattlePanelWidth = 968.f;
constexpr Vec2 BattleButtonSize{296.f, RowHeight};
constexpr int BattleColumns = 3;

// The label gets its text directly rather than through an id. `Fill` is the default width, so only
// buttons that stand side by side with a wider field pass a number.
Button& BuildButton(Node& parent, const std::string& text, Kit::OnClick onClick,
                    ButtonStyle style = ButtonStyle::Secondary, float width = Fill) {
    const auto parts = Kit::TextButton(parent, text, style, {}, std::move(onClick), Size(width, RowHeight));
    parts.label.SetFontSize(Theme::MinTextSize);
    parts.label.SetText(text);
    return parts.button;
}

void BuildPanelToggle(Node& root, Kit::OnClick onClick) {
    Kit::IconButton(root, "Toggle", Sprite("icons/unlock"), std::move(onClick),
                    Anchor::Left(RowHeight, RowHeight).At(EdgeGap, 0), ButtonStyle::Danger);
}

/// A closed plate beside the toggle, as high as its column.
Node& BuildForm(Node& root, const char* title) {
    Node& form = Kit::Panel(root, "Content", Anchor::Left(FormWidth, Fit).At(PanelOffset, 0));
    Kit::AsColumn(form, Theme::SmallGap, Theme::Inset);
    Kit::Heading(form, "Title").SetText(title);
    form.SetActive(false);
    return form;
}

// The caption's 200 and the field's 280 make 480 of the form's 560, so 80 remains for the form's
// insets and the space between the two.
TextField& BuildField(Node& column, const char* caption) {
    Node& strip = Kit::Box(column, "Field", Size(Fill, Theme::ControlHeight));
    Kit::Label(strip, "Caption", Theme::Strong.Left(), Anchor::LeftBand(200)).SetText(caption);
    return Kit::TextField(strip, caption, {}, Anchor::RightBand(280));
}

// `scrollbarWidth` is not named, so it keeps the default of 30. The initialisers have to follow
// the order in which `GuiSkin` declares its members, or this does not compile.
Debugs::GuiSkin WindowSkin() {
    return {.fontFile = "Cabin-Bold.otf",
            .fontSize = 12.f,
            .rowHeight = RowHeight,
            .gap = 8.f,
            .rounding = 14.f,
            .text = Theme::Ivory,
            .background = Theme::Ink,
            .box = Color::Hex(0x2A2244),
            .button = Color::Hex(0x5B4C9E),
            .pressed = Theme::Faint};
}

// The component sits on the row and the buttons stand inside that row, so the reference that they
// capture has to stay good for as long as the row does. `place` is relative to the window's plate.
void BuildCurrencyForm(Node& window, const Anchor& place) {
    Node& row = Kit::Box(window, "CurrencyForm", place);
    Kit::AsRow(row, Theme::SmallGap);
    auto& form = row.Add<Debugs::DebugAddCurrencyButton>();
    form.dropdown = Kit::Dropdown(row, "Currency", Size(320, Theme::ControlHeight));
    form.inputField = Kit::TextField(row, "Amount", {}, Size(Fill, Theme::ControlHeight));
    BuildButton(row, "Add", [&form] { form.Add(); }, ButtonStyle::Positive, 150);
    BuildButton(row, "Set", [&form] { form.Set(); }, ButtonStyle::Secondary, 150);
}

// The canvas sorts two above the window manager's order, so that open windows do not cover the
// tools.
Node& BuildLayer(Node& parent) {
    Node& layer = Widgets::BuildSafeArea(parent, "DebugTools");
    layer.Add<Canvas>(WindowManager::SortingOrder + 2);
    return layer;
}

/// It leaves the menu's counters in view.
Node& BuildWindowPlate(Node& layer, std::string startUpScene) {
    constexpr float HeadHeight = 120.f;
    constexpr float Edge = Theme::Gap;
    Node& plate = Kit::Panel(layer, "DebugWindow", Anchor::Stretch().Inset(0, MenuTopBarHeight, 0, 0));
    // The plate starts hidden, and its close button only hides it again, so its contents survive
    // from one opening to the next.
    plate.SetActive(false);
    Kit::Heading(plate, "Title", {}, Anchor::TopBand(HeadHeight)).SetText("Debug");
    Kit::CloseButton(
        plate, [&plate] { plate.SetActive(false); }, Anchor::TopRight(RowHeight, RowHeight).At(-Edge, -Edge + EdgeGap));
    BuildCurrencyForm(plate, Anchor::TopBand(Theme::ControlHeight).Inset(Edge, 0).At(0, -HeadHeight));

    // The category list starts below all that hangs from the top: the heading's 120, one control's
    // height for the currency form, and a gap. A change to the form's place or height has to be
    // carried over here.
    const float top = HeadHeight + Theme::ControlHeight + Edge;
    Node& box = plate.AddChild("Categories", Anchor::Stretch().Inset(Edge, top, Edge, Theme::Margin));
    auto& window = box.Add<Debugs::DebugWindow>();
    window.boundingBox = box;
    window.skin = WindowSkin();
    window.gameLoader = std::move(startUpScene);
    return plate;
}

// Eleven buttons and the row with the two results fill twelve cells, so four rows of three. The
// order matters: it puts each closing button at the end of the row with the buttons that open its
// lists. Actions that need the panel's state go through `ui`; the others are static functions and
// are passed as they are.
Node& BuildMainButtons(Node& column, BattleDebugUI& ui) {
    Node& plate = Kit::Panel(column, "MainButtons", Size(Fill, Fit));
    Kit::AsGrid(plate, BattleButtonSize, BattleColumns, Theme::SmallGap, Theme::Gap);
    BuildButton(plate, "Hero effects", [&ui] { ui.ShowHeroEffectsMenu(); });
    BuildButton(plate, "Enemy effects", [&ui] { ui.ShowEnemyEffectsMenu(); });
    BuildButton(plate, "Close effects", [&ui] { ui.CloseEffects(); }, ButtonStyle::Quiet);
    BuildButton(plate, "Die actions", [&ui] { ui.ShowDieActionsMenu(); });
    BuildButton(plate, "Keywords", [&ui] { ui.ShowKeywordsMenu(); });
    BuildButton(plate, "Close keywords", [&ui] { ui.CloseKeywordsMenu(); }, ButtonStyle::Quiet);
    BuildButton(plate, "Stamina sides", BattleDebugUI::MakeRestoreStaminaSides);
    BuildButton(plate, "Drain sides", BattleDebugUI::MakeDamageStaminaSides);
    BuildButton(plate, "Shackle sides", BattleDebugUI::AddShackleAction);
    BuildButton(plate, "Refill mana", BattleDebugUI::RefillMana);
    BuildButton(plate, "Add spells", BattleDebugUI::AddSpells);
    // Both results share the twelfth cell, each with a `Fill` width inside this row, so the grid
    // keeps its three columns.
    Node& results = Kit::Row(plate, Theme::SmallGap);
    BuildButton(results, "Win", BattleDebugUI::ForceWin, ButtonStyle::Positive);
    BuildButton(results, "Lose", BattleDebugUI::ForceLose, ButtonStyle::Danger);
    return plate;
}

// Has a fixed height of 600 with a scrolling grid inside, so a long list scrolls instead of making
// the column longer.
Node& BuildSubPanel(Node& column, std::string name) {
    Node& plate = Kit::Panel(column, std::move(name), Size(Fill, 600));
    Kit::ScrollGrid(plate, "List", BattleButtonSize, BattleColumns, Theme::SmallGap, Anchor::Stretch(Theme::SmallGap));
    return plate;
}

Button& BuildListButton(Node& subPanel) {
    return BuildButton(*subPanel.Find("Content"), "Entry", {});
}

} // namespace

// Comes without an opener and still hidden, so the caller has to activate the returned node.
Node& BuildDebugWindow(Node& parent, std::string startUpScene) {
    return BuildWindowPlate(BuildLayer(parent), std::move(startUpScene));
}

void BuildDebugTools(Node& parent, std::string startUpScene) {
    Node& layer = BuildLayer(parent);
    // Built with an empty action, because the real one needs the `DebugButton`, which can be added
    // only once this node exists. The listener below joins the two.
    const auto open = Kit::IconButton(layer, "DebugButton", Sprite("icons/forge"), {},
                                      Anchor::Left(RowHeight, RowHeight).At(EdgeGap, 130), ButtonStyle::Danger);
    open.node.Add<DebugElement>();
    auto& opener = open.node.Add<Debugs::DebugButton>();
    open.button.OnClick().AddListener([&opener] { opener.ActionClick(); });
    opener.debugWindow = BuildWindowPlate(layer, std::move(startUpScene));
}

// The canvas sorts one above the tooltips, so that they do not cover the panel. The component is
// added before any button, as the toggle and the main buttons refer to it.
void BuildBattleDebug(Node& screen) {
    if (!DebugManager::DebugEnabled())
        return;
    Node& root = screen.AddChild("BattleDebug");
    root.Add<Canvas>(TooltipSortingOrder + 1);
    auto& ui = root.Add<BattleDebugUI>();
    BuildPanelToggle(root, [&ui] { ui.ToggleMenu(); });

    // It hangs from the top, so that the main buttons stay put when a list opens.
    Node& column = Kit::Column(root, Theme::SmallGap, Anchor::TopLeft(BattlePanelWidth, Fit).At(PanelOffset, -140));
    ui.panel = column;
    ui.mainButtons = BuildMainButtons(column, ui);
    ui.effectsPanel = BuildSubPanel(column, "Effects");
    ui.keywordsPanel = BuildSubPanel(column, "KeywordList");
    ui.dieActionsPanel = BuildSubPanel(column, "DieActions");
    // These hold the function, not a button: each call builds a new entry in the sub-panel that it
    // is given. The three lists share it because their entries look alike.
    ui.addEffectBtnTemplate = ui.addKeywordBtnTemplate = ui.overrideDieActionBtnTemplate = BuildListButton;
}

// The plate holds a button and, below it, a second form with the three inputs. The component gets
// both nodes, so that each can be opened apart from the other.
void BuildHeroScreenDebug(Node& area, HeroScreenUI& screen) {
    if (!DebugManager::DebugEnabled())
        return;
    Node& root = area.AddChild("HeroDebug");
    auto& debug = root.Add<HeroScreenDebug>();
    debug.heroScreenUI = screen;
    BuildPanelToggle(root, [&debug] { debug.ToggleContent(); });
    debug.content = BuildForm(root, "Heroes");
    BuildButton(*debug.content, "Add heroes", [&debug] { debug.ToggleAddHeroContent(); });

    Node& form = Kit::Column(*debug.content, Theme::SmallGap);
    debug.heroIDInput = BuildField(form, "Hero");
    debug.heroAmountInput = BuildField(form, "Amount");
    debug.heroTierInput = BuildField(form, "Tier");
    BuildButton(form, "Add", [&debug] { debug.AddHeroes(); }, ButtonStyle::Positive);
    // Closed separately from the plate around it, so opening the plate shows just the "Add heroes"
    // button at first.
    form.SetActive(false);
    debug.addHeroContent = form;
}

// Follows the hero panel's pattern with a single action: toggle, closed form, and a button that
// calls the component.
void BuildLevelSelectionDebug(Node& area, LevelSelectionUI& map) {
    if (!DebugManager::DebugEnabled())
        return;
    Node& root = area.AddChild("LevelDebug");
    auto& debug = root.Add<LevelSelectionDebug>();
    debug.levelSelectionUI = map;
    BuildPanelToggle(root, [&debug] { debug.ToggleContent(); });
    debug.content = BuildForm(root, "Levels");
    BuildButton(*debug.content, "Unlock all levels", [&debug] { debug.UnlockAllLevels(); }, ButtonStyle::Positive);
}

// Unlike the panels above, this one is built whether or not debugging is allowed. It sets no text
// but the component's fields, which must be bound before the readout can show a hero.
HeroScreenHeroInfo& BuildHeroReadout(Node& parent) {
    Node& plate = Kit::Panel(parent, "HeroReadout", Anchor::Centre(Theme::WindowWidth, Fit));
    Kit::AsColumn(plate, Theme::SmallGap, Theme::Inset);
    auto& readout = plate.Add<HeroScreenHeroInfo>();
    readout.heroAvatarImage = Kit::Icon(plate, "Avatar", Sprite("icons/heroes"), Size(160, 160));
    readout.heroNameText = Kit::Heading(plate, "Name");
    readout.heroStatsText = Kit::Label(plate, "Stats", Theme::Body.Left());
    readout.heroDieText = Kit::Label(plate, "Sides", Theme::Caption.Left());
    return readout;
}

} // namespace Kestrun
