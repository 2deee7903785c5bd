/*
 * Builds the energy section of the shop, the strip that sells unlimited energy, and the window
 * that shows both. BuildEnergyPanel creates the panel component first, then fills its fields with
 * the widgets of three refills and of the strip. Amounts, limits, timers and prices are left for
 * EnergyPanel::Refresh to write. The window gets a panel of its own, built by the same function.
 */
#include "shop/view/energy/EnergyLayout.h"

#include "shop/view/energy/EnergyItemView.h"
#include "shop/view/energy/EnergyPanel.h"
#include "shop/view/energy/NoEnergyWindow.h"
#include "shop/view/tiles/ShopTileLayout.h"
#include "ui/kit/Kit.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

// What sets one refill apart from the others. The action is a plain function pointer, so it can
// name a static method of EnergyPanel but cannot capture a panel.
struct RefillKind {
    const char* name;
    const char* picture;
    const char* buttonTextId;
    Kit::ButtonStyle style;
    void (*buy)();
};

EnergyItemView& BuildRefill(Node& row, const RefillKind& kind) {
    constexpr auto Tone = Theme::Tone::Green;
    Node& node = Kit::Icon(row, kind.name, Kit::SpriteOf(Kit::Toned::Ground, Tone), Kit::Size(Fill, 440)).GetNode();
    Kit::Icon(node, "Frame", Kit::SpriteOf(Kit::Toned::Frame, Tone), Anchor::Stretch());
    auto& item = node.Add<EnergyItemView>();

    Kit::Icon(node, "Picture", Sprite(kind.picture), Anchor::Top(200, 200).At(0, -18));
    item.amountLabel = Kit::Label(node, "Amount", Theme::BigNumber, Anchor::TopBand(80).At(0, -156));
    item.limitLabel = Kit::Label(node, "Limit", Theme::Small.Wrapped(), Anchor::Bottom(180, 78).At(0, 124));
    // The label is its own group, whereas the cooldown below is a counter whose node holds an icon
    // and a label. Both start hidden, as not every refill uses both: the free one never shows a
    // limit, and the one for hard currency never shows a cooldown.
    item.limitGroup = item.limitLabel->GetNode();
    item.limitGroup->SetActive(false);

    const auto cooldown = Kit::Counter(node, "Cooldown", Sprite("icons/time"), Anchor::Top(230, 60).At(0, 24));
    item.cooldownGroup = cooldown.node;
    item.cooldownLabel = cooldown.label;
    item.cooldownGroup->SetActive(false);

    const auto buy = Kit::TextButton(node, "Buy", kind.style, kind.buttonTextId, kind.buy,
                                     Anchor::BottomBand(104).Inset(20, 0).At(0, 18));
    item.buyButton = buy.button;
    item.buyLabel = buy.label;
    return item;
}

// The strip is added to the column beside the panel's section, not inside it. It therefore stays
// in view when the panel hides itself because unlimited energy is active.
void BuildUnlimitedEnergy(Node& column, EnergyPanel& panel) {
    const auto strip = BuildShopStrip(column, "UnlimitedEnergy", Sprite("shop/unlimited_energy"),
                                      "offer_unlimited_energy_title", "offer_unlimited_energy_desc");
    strip.buy.button.OnClick().AddListener([&panel] { panel.ActionBuyNoEnergy(); });
    panel.noEnergyGroup = strip.node;
    panel.button = strip.buy.button;
    panel.buttonImage = strip.buy.node.Get<Image>();
    // Replaces the button's picture once the offer is owned.
    panel.activatedSprite = Sprite("ui/button_night_pressed");
    panel.priceLabel = strip.buy.label;
}

} // namespace

EnergyPanel& BuildEnergyPanel(Node& column) {
    using enum Kit::ButtonStyle;
    Node& section = BuildShopSection(column, "Energy", "shop_energy");
    auto& panel = section.Add<EnergyPanel>();

    Node& row = Kit::Row(section);
    panel.freeItem =
        BuildRefill(row, {"FreeRefill", "shop/energy_small", "shop_free", Positive, EnergyPanel::ActionBuyFree});
    panel.adItem =
        BuildRefill(row, {"AdRefill", "shop/energy_ad", "shop_watch_ad", Secondary, EnergyPanel::ActionBuyAd});
    // RefreshHardItem writes the price on this button, so its text does not come from a text id
    // like the other two.
    panel.hardItem = BuildRefill(row, {"HardRefill", "shop/energy_large", "", Positive, EnergyPanel::ActionBuyHard});
    // The note takes the same place as the limit label, 78 high and 124 from the bottom. They do
    // not collide, because the free refill keeps its limit hidden.
    Kit::Label(panel.freeItem->GetNode(), "Note", "shop_energy_free_note", Theme::Small.Wrapped(),
               Anchor::BottomBand(78).Inset(30, 0).At(0, 124));
    panel.labelReset = Kit::Label(section, "Reset", Theme::Small.Tinted(Theme::Muted));

    BuildUnlimitedEnergy(column, panel);
    return panel;
}

NoEnergyWindow& BuildNoEnergyWindow(Node& parent) {
    auto& window = BuildWindow<NoEnergyWindow>(parent, "NoEnergyWindow");
    const auto frame = BuildWindowFrame(window, "no_energy_title", Kit::Size(1000, Fit));
    // The story, the energy section, the strip and the shop button are all added straight to the
    // body, which has to stack them.
    Kit::AsColumn(frame.body);
    Kit::Label(frame.body, "Story", "no_energy_story");
    BuildEnergyPanel(frame.body);
    Kit::PrimaryButton(frame.body, "GoToShop", "shop_banner_go", [&window] { window.ActionGoToShop(); });
    return window;
}

} // namespace Kestrun
