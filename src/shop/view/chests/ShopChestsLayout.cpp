/*
 * Builds the node tree of the chest panel and hands its widgets to the components that drive it.
 * BuildShopChestsPanel lays out a row of tabs, one for each entry of TabKinds, then the info
 * button, then the showcase with its tiles. Pictures and texts that depend on the chosen kind are
 * left empty here, and ShopChestsPanel fills them when a tab is selected.
 */
#include "shop/view/chests/ShopChestsLayout.h"

#include "shop/view/chests/ShopChestsPanel.h"
#include "shop/view/chests/ShopChestsTab.h"
#include "shop/view/tiles/ShopItemView.h"
#include "shop/view/tiles/ShopTileLayout.h"
#include "ui/kit/Kit.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

/// Scrolling to the chests brings the panel's lower edge to the middle of the page, so it is under half a page high.
constexpr float PanelHeight = 750.f;
// Also the top inset of the showcase, so that it begins where the tab row ends.
constexpr float TabRowHeight = 130.f;

struct TabKind {
    ChestType type;
    const char* name;
    const char* sigil;
};

// The order here is the order of the tabs on screen and in the panel's list. The panel selects the
// first entry when it is created, so the table must not be empty.
constexpr std::array TabKinds{
    TabKind{ChestType::HeroCards, "HeroTab", "dice/hero_sigil"},
    TabKind{ChestType::DieStrength, "StrengthTab", "dice/strength_sigil"},
    TabKind{ChestType::DieDexterity, "DexterityTab", "dice/dexterity_sigil"},
    TabKind{ChestType::DieMagic, "MagicTab", "dice/magic_sigil"},
    TabKind{ChestType::DiePyro, "PyroTab", "dice/pyro_sigil"},
    TabKind{ChestType::DieMind, "MindTab", "dice/mind_sigil"},
};

/// The plate reaches down behind the showcase, so that it can rise without leaving a gap.
ShopChestsTab& BuildTab(Node& row, const TabKind& kind) {
    Node& node = Kit::Box(row, kind.name, Kit::Size(Fill, Fill));
    auto& tab = node.Add<ShopChestsTab>(kind.type);
    tab.tabButton = Kit::Silent(Kit::Tappable(node, [&tab] { tab.SelectTab(); }));

    Node& content = Kit::Box(node, "Content");
    Node& plate = Kit::Icon(content, "Plate", Sprite("ui/tab"), Anchor::Stretch().Inset(0, 0, 0, -60)).GetNode();
    tab.tabContent = content;
    tab.highlight = Kit::Icon(plate, "Selected", Sprite("ui/tab_selected"), Anchor::Stretch()).GetNode();
    // Hidden until ShopChestsTab::ShowSelected marks the tab as chosen.
    tab.highlight->SetActive(false);
    Kit::Icon(content, "Sigil", Sprite(kind.sigil), Anchor::Top(80, 80).At(0, -14));
    tab.greaterChanceIcon =
        Kit::Icon(content, "GreaterChance", Sprite("icons/upgrade"), Anchor::TopRight(48, 48).At(6, 10)).GetNode();
    return tab;
}

void BuildShowcase(ShopChestsPanel& panel) {
    Node& showcase = Kit::Box(panel.GetNode(), "Showcase", Anchor::Stretch().Inset(0, TabRowHeight, 0, 0));
    // These three get their sprites from ShopChestsPanel::ShowArt at each change of kind.
    panel.background1 = Kit::Icon(showcase, "Ground", {}, Anchor::Stretch());
    panel.background2 = Kit::Icon(showcase, "Light", {}, Anchor::Stretch(8));
    panel.border = Kit::Icon(showcase, "Border", {}, Anchor::Stretch());

    Node& tiles = Kit::Row(showcase, 14, Anchor::Stretch(30));
    for (std::size_t i = 0; i < ShopChestsPanel::TileCount; ++i) {
        ShopItemView& tile = BuildChestTile(tiles, fmt::format("Chest{}", i + 1), Kit::Size(306, Fill));
        Node& holder = Kit::Box(tile.GetNode(), "LabelHolder");
        // The badge must stay the first child of its holder, because RefreshChestsLabels reaches
        // it as Child(0) and writes the label into the text inside it.
        Kit::Pill(holder, "Badge", {}, Theme::Tone::Green, Anchor::Top(Fit, 50).At(0, 26));
        panel.chestItems[i] = tile;
        panel.chestLabels[i] = holder;
    }
}

} // namespace

ShopChestsPanel& BuildShopChestsPanel(Node& parent) {
    Node& node = Kit::Box(parent, "ChestsPanel", Kit::Size(Fill, PanelHeight).Pivot(0.5f, 1.f));
    auto& panel = node.Add<ShopChestsPanel>();

    // The right inset of 140 keeps the tabs clear of the info button, which is 100 wide and stands
    // 20 from the edge, leaving a gap of 20.
    Node& row = Kit::Row(node, 6, Anchor::TopBand(TabRowHeight).Inset(30, 30, 140, 0));
    for (const TabKind& kind : TabKinds)
        panel.tabs.emplace_back(BuildTab(row, kind));
    panel.buttonInfo = Kit::IconButton(
                           node, "Chances", Sprite("icons/info"), [&panel] { panel.ActionShowChancesInfo(); },
                           Anchor::TopRight(100, 100).At(-20, -20), Kit::ButtonStyle::Secondary)
                           .button;
    // Comes after the tabs so that it covers the lower ends of their plates.
    BuildShowcase(panel);
    return panel;
}

} // namespace Kestrun
