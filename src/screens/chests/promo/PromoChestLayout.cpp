/*
 * Builds the two places that promote the chest: a panel on the shop page and a window. Each puts a
 * PromoBanner on its own root node and has BuildShowcase and BuildWording store the chest's
 * picture, the labels and the timer in it. The panel lays its wording inside the ground that
 * BuildShowcase returns, so the showcase has to come first there, and its button buys; the window
 * stacks everything in one column, and its button leads to the shop.
 */
#include "screens/chests/promo/PromoChestLayout.h"

#include "engine/widgets/graphics/RectMask.h"
#include "screens/chests/ChestLights.h"
#include "screens/chests/promo/PromoBanner.h"
#include "ui/kit/Kit.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {

namespace {

/// A framed ground, in which the chest's light is clipped. `chestPlace` is square.
Node& BuildShowcase(Node& parent, const Anchor& place, const Anchor& chestPlace, PromoBanner& banner) {
    Node& ground =
        Kit::Icon(parent, "Showcase", Kit::SpriteOf(Kit::Toned::Ground, Theme::Tone::Purple), place).GetNode();
    Node& inside = Kit::Box(ground, "Inside", Anchor::Stretch(10));
    inside.Add<RectMask>();
    Node& spot = Kit::Box(inside, "Spot", chestPlace);
    // The halo is sized from the chest's width: 390 gives 858, far more than the panel's height of
    // 440, so the mask above has to cut it off.
    BuildChestHalo(spot, 2.2f * chestPlace.sizeDelta.x);
    banner.chestImage = Kit::Icon(spot, "Chest", {}, Anchor::Stretch());
    BuildChestSparkles(spot, Anchor::Stretch());
    // A child of the ground and not of the masked box, and added after it, so the frame is drawn
    // whole over the clipped light.
    Kit::Icon(ground, "Frame", Kit::SpriteOf(Kit::Toned::Frame, Theme::Tone::Gold), Anchor::Stretch());

    // Both labels get this one place, so they cover each other if both are active.
    const Anchor tag = Anchor::TopLeft(Kit::Fit, 60).At(28, 14);
    banner.promoChestLabel =
        Kit::Pill(ground, "PromoChestLabel", "shop_banner_chest_label", Theme::Tone::Red, tag).node;
    banner.greaterChanceLabel =
        Kit::Pill(ground, "GreaterChanceLabel", "shop_banner_greater_chance", Theme::Tone::Green, tag).node;
    return ground;
}

void BuildWording(Node& column, PromoBanner& banner, float headerSize) {
    banner.headerText = Kit::Label(column, "Header", Theme::Subtitle.Sized(headerSize).Wrapped());
    banner.timerText = Kit::Counter(column, "Timer", Sprite("icons/time"), Kit::Size(440, 68)).label;
}

} // namespace

ShopPromoChestPanel& BuildShopPromoChestPanel(Node& parent, const Kit::Place& place) {
    Node& node = Kit::Box(parent, "PromoChest", place.value_or(Kit::Size(Kit::Fill, 440)));
    auto& panel = node.Add<ShopPromoChestPanel>();
    auto& banner = node.Add<PromoBanner>();
    Node& ground = BuildShowcase(node, Anchor::Stretch().Inset(0, 14, 0, 0), Anchor::Left(390, 390).At(24, 0), banner);

    // The chest ends at 24 + 390 = 414 from the left, so an inset of 440 keeps the wording 26
    // clear of it.
    Node& column = Kit::Column(ground, 20, Anchor::Stretch().Inset(440, 20, 32, 20));
    BuildWording(column, banner, 48);
    const auto buy = Kit::PriceButton(column, "Buy", [&panel] { panel.ActionBuyChest(); });
    panel.bttnBuyHolder = buy.node;
    panel.bttnBuy = buy.button;
    panel.priceText = buy.label;
    return panel;
}

PromoChestWindow& BuildPromoChestWindow(Node& parent) {
    auto& window = BuildWindow<PromoChestWindow>(parent, "PromoChestWindow", {.mode = WindowMode::Single});
    auto& banner = window.GetNode().Add<PromoBanner>();
    const auto frame = BuildWindowFrame(window, "shop_banner_title");
    Kit::AsColumn(frame.body, Theme::Inset);
    BuildShowcase(frame.body, Kit::Size(Kit::Fill, 640), Anchor::Centre(560, 560), banner);
    BuildWording(frame.body, banner, 60);
    Kit::PrimaryButton(
        frame.body, "GoToShop", "shop_banner_go", [&window] { window.ActionGoToShop(); }, Kit::Size(520, 136));
    return window;
}

} // namespace Kestrun
