/*
 * Builds the node trees of the simulated checkout, the simulated ad and the mock ad, and ties
 * their labels and buttons to the components that run them. Each screen is a cover with a window
 * frame whose close button is hidden, so it ends through its component, which reports the outcome.
 * The overlays get the first two builders as templates and instantiate them when a checkout or an
 * ad begins.
 */
#include "shop/view/simulated/SimulatedLayouts.h"

#include "engine/widgets/graphics/Canvas.h"
#include "shop/view/simulated/MockAdView.h"
#include "shop/view/simulated/SimulatedAdView.h"
#include "shop/view/simulated/SimulatedOverlays.h"
#include "shop/view/simulated/SimulatedPurchaseDialog.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/effects/PopIn.h"

namespace Kestrun {
namespace {

constexpr int AboveEverything = 32767;

/// Covers the whole game and takes its touches.
Node& BuildCover(Node& parent, std::string name) {
    Node& root = parent.AddChild(std::move(name));
    root.Add<Canvas>(AboveEverything);
    Kit::Dimmer(root);
    return root;
}

/// A picture in a halo of light.
void BuildShowpiece(Node& column, Sprite picture, float height) {
    // The sizes follow from the height: at 320 the glow is 448 across, the rays 384 and the
    // picture 256, so the light reaches past the stage while the picture stays within it.
    Node& stage = Kit::Box(column, "Showpiece", Kit::Size(Kit::Fill, height));
    Kit::Glow(stage, "Glow", Theme::Gold.WithAlpha(0.55f), Anchor::Centre(height * 1.4f, height * 1.4f));
    Kit::Icon(stage, "Rays", Sprite("ui/rays"), Anchor::Centre(height * 1.2f, height * 1.2f))
        .SetColor(Theme::Gold.WithAlpha(0.35f));
    Kit::Icon(stage, "Picture", std::move(picture), Anchor::Centre(height * 0.8f, height * 0.8f));
}

SimulatedPurchaseDialog& BuildPurchaseDialog(Node& parent) {
    Node& root = BuildCover(parent, "SimulatedPurchase");
    auto& dialog = root.Add<SimulatedPurchaseDialog>();
    const auto frame = Kit::WindowFrame(root, "Frame", "simulated_purchase_title");
    frame.node.Add<PopIn>();
    // Leaves Buy, Cancel and the back key as the ways out, each of which gives the store an
    // answer.
    frame.close.SetActive(false);

    Kit::AsColumn(frame.body);
    BuildShowpiece(frame.body, Sprite("icons/shop"), 320);
    // Product and price have no text yet; Init fills them from the open checkout.
    dialog.product = Kit::Label(frame.body, "Product", Theme::Strong.Sized(52));
    dialog.price = Kit::Label(frame.body, "Price", Theme::BigNumber.Tinted(Theme::Gold));
    Kit::Divider(frame.body);
    Kit::Label(frame.body, "Note", "simulated_purchase_note", Theme::Body.Tinted(Theme::Muted));

    Node& buttons = Kit::Row(frame.body);
    // The handlers hold a reference to the dialog, which sits on the root above these buttons.
    Kit::SecondaryButton(buttons, "Cancel", "simulated_purchase_cancel", [&dialog] { dialog.Cancel(); });
    Kit::PrimaryButton(buttons, "Buy", "simulated_purchase_buy", [&dialog] { dialog.Buy(); });
    return dialog;
}

// Serves both kinds of ad. Which kind it is becomes known only in Init, so the skip button is
// built in either case and Refresh decides whether it shows.
SimulatedAdView& BuildAdView(Node& parent) {
    Node& root = BuildCover(parent, "SimulatedAd");
    auto& view = root.Add<SimulatedAdView>();
    Kit::Backdrop(root);

    const auto frame = Kit::WindowFrame(root, "Frame", "simulated_ad_title");
    frame.close.SetActive(false);
    Kit::AsColumn(frame.body);
    BuildShowpiece(frame.body, Sprite("icons/video"), 620);
    Kit::Heading(frame.body, "Pitch", "simulated_ad_pitch");
    Kit::Label(frame.body, "Note", "simulated_ad_note", Theme::Body.Tinted(Theme::Muted));
    // Only the fill is kept, as Refresh sets nothing else on the bar.
    view.progress = Kit::Bar(frame.body, "Progress", Theme::Tone::Blue).fill;
    // The text is left empty because it changes with the countdown, and Refresh writes it.
    const auto finish =
        Kit::PrimaryButton(frame.body, "Finish", {}, [&view] { view.Finish(); }, Kit::Size(560, Theme::ButtonHeight));
    view.finishButton = finish.button;
    view.finishLabel = finish.label;

    // Placed on the root and not in the frame's column, so the column does not shift when the
    // button is hidden.
    view.skipButton = Kit::TextButton(
                          root, "Skip", Kit::ButtonStyle::Quiet, "simulated_ad_skip", [&view] { view.Skip(); },
                          Anchor::Bottom(460, Theme::ControlHeight).At(0, 150))
                          .button;
    return view;
}

// The mock ad view instantiates this once for each option and then writes the option's text into
// its label.
Toggle& BuildMockOption(Node& parent) {
    return Kit::Checkbox(parent, "Option");
}

} // namespace

SimulatedOverlays& BuildSimulatedOverlays(Node& parent) {
    // OnCreate only subscribes, and the templates are read when an event fires. They may therefore
    // be set after Add, as long as no checkout or ad opens before that.
    auto& overlays = parent.AddChild("SimulatedOverlays").Add<SimulatedOverlays>();
    overlays.purchaseDialog = BuildPurchaseDialog;
    overlays.adView = BuildAdView;
    return overlays;
}

Node& BuildMockAdView(Node& parent) {
    Node& root = BuildCover(parent, "MockAd");
    auto& view = root.Add<Havlo::Ads::MockAdView>();
    Kit::Backdrop(root);

    const auto frame = Kit::WindowFrame(root, "Frame", "simulated_ad_title");
    frame.close.SetActive(false);
    Kit::AsColumn(frame.body);
    BuildShowpiece(frame.body, Sprite("icons/video"), 320);
    view.adIdLabel = Kit::Label(frame.body, "AdId", Theme::Strong.Sized(48).Wrapped());
    Kit::Divider(frame.body);
    // Starts empty; Show adds the checkboxes here, made by the template on the next line.
    view.toggleContainer = Kit::Column(frame.body, Theme::SmallGap);
    view.toggleElementPrefab = BuildMockOption;
    Kit::PrimaryButton(frame.body, "Done", "simulated_ad_continue", [&view] { view.Close(); });
    return root;
}

} // namespace Kestrun
