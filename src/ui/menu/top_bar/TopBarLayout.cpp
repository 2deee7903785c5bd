/*
 * Builds the menu's top bar, with a row of balances above a row of shortcuts, and the separate
 * panel that offers the removal of ads. Components are added to the nodes and handed references to
 * the parts that they later show, hide or rewrite. Handlers hold those components by reference, so
 * a component is made before the button that calls it, or its listener is added afterwards. What
 * is hidden here waits for a component to show it.
 */
#include "ui/menu/top_bar/TopBarLayout.h"

#include "ui/kit/Kit.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/menu/top_bar/CurrencyLabel.h"
#include "ui/menu/top_bar/EnergyLabel.h"
#include "ui/menu/top_bar/MenuTopPanel.h"
#include "ui/menu/top_bar/NoAdsView.h"
#include "ui/menu/top_bar/SpellbookView.h"

namespace Kestrun {
namespace {

using Kit::Fill;

constexpr float RowHeight = 96.f;
constexpr float CounterHeight = 64.f;
/// How far the bar's colour goes on above it, under a screen's top inset.
constexpr float Apron = 200.f;

// The label is given no text to write to, so it finds the counter's own by looking below its node.
Node& BuildCurrency(Node& row, std::string name, Sprite icon, CurrencyType currency, float width) {
    Node& node = Kit::Counter(row, std::move(name), std::move(icon), Kit::Size(width, CounterHeight)).node;
    node.Add<CurrencyLabel>(currency);
    return node;
}

void BuildEnergyTooltip(EnergyLabel& energy) {
    // Hung from the counter's top right corner and lowered by the row's height, it begins just
    // under the counter.
    Node& tooltip = Kit::Tooltip(energy.GetNode(), "EnergyTooltip", Anchor::TopRight(330, 136).At(0, -RowHeight));
    Kit::AsColumn(tooltip, 4, Theme::SmallGap);
    // Made without a text id, as the energy label writes both lines itself with the current times.
    energy.nextLabel = Kit::Label(tooltip, "Next", Theme::Strong);
    energy.maxLabel = Kit::Label(tooltip, "Max", Theme::Strong.Tinted(Theme::Good));
    energy.tooltipGroup = tooltip;
    tooltip.SetActive(false);
}

void BuildEnergy(Node& row) {
    const Anchor size = Kit::Size(270, RowHeight);
    const Anchor capsule = Anchor::MiddleBand(CounterHeight);
    // The box takes the row's full 96 while the capsule in it is 64 high, so there are 16 above
    // and below that still belong to the tappable node.
    Node& node = Kit::Box(row, "EnergyCounter", size);
    auto& energy = node.Add<EnergyLabel>();
    energy.button = Kit::Tappable(node, [&energy] { energy.ShowTooltip(); });

    const auto limited = Kit::Counter(node, "Limited", Sprite("currency/energy"), capsule);
    energy.energyGroup = limited.node;
    energy.amountLabel = limited.label;
    energy.maxGroup = Kit::Icon(limited.node, "Full", Sprite("ui/capsule_gold"), Anchor::Stretch()).GetNode();
    // The gold capsule is added after the counter's icon and number and would cover them; as the
    // first sibling it is drawn behind.
    energy.maxGroup->SetAsFirstSibling();

    // Lies in the same band as the limited counter, since the label shows just one of the two at a
    // time.
    energy.noEnergyGroup = Kit::Counter(node, "Unlimited", Sprite("currency/energy"), capsule).node;
    Kit::Icon(*energy.noEnergyGroup, "Infinity", Sprite("icons/infinity"), Anchor::Centre(76, 76).At(20, 0));
    BuildEnergyTooltip(energy);

    // With the energy system off the counter gives way to nothing at all: the other balances keep their places.
    energy.triangle = Kit::Box(row, "NoEnergySystem", Kit::Size(0, RowHeight));
    energy.triangle->SetActive(false);
}

void BuildBalances(MenuTopPanel& panel) {
    Node& row = Kit::Row(panel.GetNode(), 32, Anchor::TopBand(RowHeight).Inset(14, 0, 0, 0).At(0, -4));
    BuildCurrency(row, "SoftCounter", Sprite("currency/soft"), CurrencyType::Soft, 250);
    BuildCurrency(row, "HardCounter", Sprite("currency/hard"), CurrencyType::Hard, 220);
    // Keys and shards have the same width of 180 and only one of them shows, so the counters
    // around them stay put when they change over.
    panel.keysView = BuildCurrency(row, "KeysCounter", Sprite("currency/key"), CurrencyType::Key, 180);
    panel.globalShardsView =
        BuildCurrency(row, "ShardsCounter", Sprite("currency/global_shards"), CurrencyType::GShards, 180);
    // Keys show until the panel makes its own choice on starting.
    panel.globalShardsView->SetActive(false);
    BuildEnergy(row);
}

Kit::ButtonParts BuildShortcut(Node& row, std::string name, std::string_view textId, Sprite icon,
                               Kit::OnClick onClick) {
    const auto parts = Kit::TextButton(row, std::move(name), Kit::ButtonStyle::Quiet, textId, std::move(onClick),
                                       Kit::Size(Fill, RowHeight));
    // The width is left to fill the row, so the shortcuts share what the settings button, fixed at
    // 116, leaves over.
    return parts.WithIcon(std::move(icon));
}

void BuildShortcuts(MenuTopPanel& panel) {
    Node& row = Kit::Row(panel.GetNode(), 16, Anchor::BottomBand(RowHeight).Inset(20, 0).At(0, 16));
    // Made without a handler, because the view that the handler needs can only be added once the
    // button's node exists. The listener on the next line adds that view as it is created and
    // keeps a reference to it.
    const auto spells = BuildShortcut(row, "SpellbookButton", "menu_spellbook", Sprite("icons/spellbook"), {});
    spells.button.OnClick().AddListener([&view = spells.node.Add<SpellbookView>()] { view.ShowSpellBook(); });
    const auto noAds =
        BuildShortcut(row, "NoAdsButton", "menu_no_ads", Sprite("icons/no_ads"), [&panel] { panel.BttnNoAdsClick(); });
    // The panel shows or hides this dot in RefreshNoAds.
    panel.noAdsIndicator = Kit::Badge(noAds.node, "Dot", Theme::Tone::Red, Anchor::TopRight(36, 36).At(4, 4)).node;
    const auto shop =
        BuildShortcut(row, "ShopButton", "menu_get_more", Sprite("currency/hard"), [&panel] { panel.BttnShopClick(); });
    Kit::Silent(shop.button);
    Kit::Silent(Kit::IconButton(
                    row, "SettingsButton", Sprite("icons/settings"), [&panel] { panel.BttnSettingsClick(); },
                    Kit::Size(116, RowHeight))
                    .button);
}

} // namespace

MenuTopPanel& BuildMenuTopBar(Node& parent) {
    Node& bar = Kit::TopBar(parent, "TopBar", MenuTopBarHeight);
    // Moved up by its full height, so that its lower edge meets the bar's upper one.
    bar.AddChild("Apron", Anchor::TopBand(Apron).At(0, Apron)).Add<Image>(Theme::Ink);
    auto& panel = bar.Add<MenuTopPanel>();
    // The energy tooltip hangs over the shortcuts, so they are drawn first.
    BuildShortcuts(panel);
    BuildBalances(panel);

    // Added after both rows so that it lies over them. Its image is clear, so the bar still looks
    // the same under it.
    panel.lockImage = bar.AddChild("TopBarLock").Add<Image>(Color::Clear()).GetNode();
    panel.lockImage->SetActive(false);
    return panel;
}

// Without a place of its own, the panel fills the width at a height of 220.
NoAdsView& BuildNoAdsOffer(Node& parent, const Kit::Place& place) {
    Node& node = Kit::Panel(parent, "NoAdsOffer", place.value_or(Kit::Size(Fill, 220)));
    Kit::AsRow(node, Theme::Gap, Theme::Inset);
    // Added before the buy button, whose handler holds it by reference.
    auto& view = node.Add<NoAdsView>();
    Kit::Icon(node, "Emblem", Sprite("icons/no_ads"), Kit::Size(150, 150));
    Node& texts = Kit::Column(node, 0);
    Kit::Label(texts, "Title", "menu_no_ads", Theme::Title.Tinted(Theme::Gold).Left());
    Kit::Label(texts, "Promise", "menu_no_ads_desc", Theme::Caption.Left());

    const auto buy =
        Kit::PriceButton(node, "BuyNoAds", [&view] { view.BttnNoAds(); }, Kit::Size(280, Theme::ButtonHeight));
    view.button = buy.button;
    // The button's own background, which the view swaps for the pressed look below once the
    // removal is owned.
    view.buttonImage = buy.node.Get<Image>();
    view.activatedSprite = Sprite("ui/button_night_pressed");
    view.priceLabel = buy.label;
    return view;
}

} // namespace Kestrun
