/*
 * Builds the menu's bottom bar as a tree of nodes: the bar carries the panel component, and a row
 * in it holds one button for each entry of a constant table. A tap calls a method of the panel,
 * which asks the menu controller for the page, while the references filled in here let the button
 * change its own look later. Every button starts unselected and unlocked, so none is lit until a
 * selection is made.
 */
#include "ui/menu/bottom_bar/BottomBarLayout.h"

#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/menu/bottom_bar/MenuScreenBtn.h"
#include "ui/menu/bottom_bar/MenuScreensPanel.h"
#include "ui/widgets/WidgetLayouts.h"

#include <array>

namespace Kestrun {
namespace {

/// How far the bar's colour goes on below it, under a screen's bottom inset.
constexpr float Apron = 200.f;

struct PageButton {
    MenuScreenType type;
    const char* name;
    const char* textId;
    const char* icon;
    // A pointer to a member lets the table stay constant, as the panel to call it on is known only
    // when a button is built.
    void (MenuScreensPanel::*open)();
};

// Buttons are added to the row and to the panel's list in this order.
constexpr std::array<PageButton, 5> PageButtons{{
    {MenuScreenType::SHOP, "ShopTab", "menu_shop", "icons/shop", &MenuScreensPanel::OpenShopScreen},
    {MenuScreenType::HERO, "HeroTab", "menu_heroes", "icons/heroes", &MenuScreensPanel::OpenHeroScreen},
    {MenuScreenType::WORLD, "WorldTab", "menu_world", "icons/world", &MenuScreensPanel::OpenWorldScreen},
    {MenuScreenType::DICE, "DiceTab", "menu_dice", "icons/dice", &MenuScreensPanel::OpenDiceScreen},
    {MenuScreenType::PVP, "PvpTab", "menu_pvp", "icons/pvp", &MenuScreensPanel::OpenPvpScreen},
}};

MenuScreenBtn& BuildButton(Node& row, MenuScreensPanel& panel, const PageButton& page) {
    Node& node = Kit::Box(row, page.name, Kit::Size(Kit::Fill, Kit::Fill));
    auto& button = node.Add<MenuScreenBtn>(page.type);
    button.menuScreensPanel = panel;
    button.layoutElement = *node.Get<LayoutElement>();
    // The pointer is copied into the handler, while the panel is held by reference: it sits on the
    // bar above this node.
    button.button = Kit::Silent(Kit::Tappable(node, [&panel, open = page.open] { (panel.*open)(); }));

    Kit::Icon(node, "Icon", Sprite(page.icon), Anchor::Centre(112, 112)).SetColor(Color::Hex(0xD8CFF2));

    const Anchor raised = Anchor::Stretch().Inset(4, -20, 4, -40);
    Node& plate = Kit::Icon(node, "Highlight", Sprite("ui/tab_selected"), raised).GetNode();
    // The group fades the plate together with the larger icon on it, so one alpha is enough for
    // both. It starts at 0, the value that SetAsDefault aims for, as does the name below.
    button.highlight = plate.Add<CanvasGroup>();
    button.highlight->SetAlpha(0.f);
    Kit::Icon(plate, "Icon", Sprite(page.icon), Anchor::Top(130, 130).At(0, -14));

    button.btnName = Kit::Label(node, "Name", page.textId, Theme::Strong, Anchor::BottomBand(50).At(0, 8));
    button.btnName->SetAlpha(0.f);
    button.pulsatingUIElement = Widgets::BuildPulsingBadge(node, "Badge", Anchor::Top(52, 52).At(58, -16));
    button.lockImage = Kit::Badge(node, "Lock", Theme::Tone::Night, Anchor::Top(76, 76).At(-54, -10)).node;
    Kit::Icon(*button.lockImage, "Padlock", Sprite("icons/lock"), Anchor::Stretch(12));
    button.lockImage->SetActive(false);
    return button;
}

} // namespace

MenuScreensPanel& BuildMenuBottomBar(Node& parent) {
    Node& bar = Kit::BottomBar(parent, "BottomBar", MenuBottomBarHeight);
    // Moved down by its full height, the band starts where the bar ends: 200 high and 200 lower,
    // it covers nothing of the bar itself.
    bar.AddChild("Apron", Anchor::BottomBand(Apron).At(0, -Apron)).Add<Image>(Theme::Ink);
    auto& panel = bar.Add<MenuScreensPanel>();
    Node& row = Kit::Row(bar, 0.f);
    for (const PageButton& page : PageButtons)
        panel.menuScreenBtns.emplace_back(BuildButton(row, panel, page));
    return panel;
}

} // namespace Kestrun
