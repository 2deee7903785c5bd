/*
 * Builds the node trees of the popups and returns the component of each, with its fields pointing
 * at the widgets that it changes later. The three message popups share `BuildMessage`, and the two
 * that ask a question also share `BuildPrompt`, so a change there shows in all of them. Clicks
 * reach a window through lambdas that hold a reference to the component itself. They stay valid
 * after the builder returns, but only for as long as the component lives.
 */
#include "ui/windows/popups/PopupLayouts.h"

#include "engine/widgets/graphics/CanvasGroup.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TutorialHand.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;
using Kit::Size;

constexpr Theme::Lettering Message = Theme::Body.Sized(44);

/// An emblem in a halo over the message, which is returned.
Text& BuildMessage(Node& body, Sprite emblem, Color halo) {
    // The halo is 300 high in a crest of 170, so it reaches 65 beyond the crest above and below
    // without adding to the column's height.
    Kit::AsColumn(body, Theme::Inset);
    Node& crest = Kit::Box(body, "Crest", Size(Fill, 170));
    Kit::Glow(crest, "Halo", halo.WithAlpha(0.45f), Anchor::Centre(300, 300));
    Kit::Icon(crest, "Emblem", std::move(emblem), Anchor::Centre(160, 160));

    // The well takes its height from the text, so a longer message makes it grow.
    Node& well = Kit::Well(body, "Message", Size(Fill, Fit));
    Kit::AsColumn(well).padding = Padding::Symmetric(Theme::Inset, 48);
    return Kit::Label(well, "Description", Message);
}

// Both handlers are moved into their buttons, and the returned prompt carries only what the window
// needs later: the text, the two buttons and the hand.
ConfirmationPrompt BuildPrompt(Node& body, Kit::OnClick onConfirm, Kit::OnClick onCancel) {
    ConfirmationPrompt prompt;
    prompt.descriptionText = BuildMessage(body, Sprite("icons/help"), Theme::Gold);
    Node& buttons = Kit::Row(body, Theme::Inset);
    prompt.cancelBtn = Kit::SecondaryButton(buttons, "Cancel", "popup_cancel", std::move(onCancel)).button;
    // The whole result is kept here, not just its button, because the tutorial hand is hung on the
    // node of the confirm button.
    const auto confirm = Kit::PrimaryButton(buttons, "Confirm", "popup_confirm", std::move(onConfirm));
    prompt.confirmBtn = confirm.button;
    prompt.confirmTutorialHand = BuildTutorialHand(confirm.node, "Hand", {100, -20});
    return prompt;
}

/// Only a narrow band, since the controls that a hint speaks of have to stay within reach.
Image& BuildHintShadow(Node& box, std::string name, const Anchor& place, float rotation) {
    // The pivot is put in the centre whatever `place` says, so that a half turn flips the band
    // where it stands instead of swinging it about an edge.
    Node& shadow = Kit::Overlay(box, std::move(name), place.Pivot(0.5f, 0.5f));
    shadow.SetRotation(rotation);
    return shadow.Add<Image>(Sprite("ui/hint_shadow"), ImageMode::Stretch);
}

// The pages appear in this order, and `WhatsNewWindow::Init` starts at the first. The two strings
// of each page are translation ids, which are looked up when the page is shown.
std::vector<WhatsNewWindow::Feature> NewsOfThisVersion() {
    return {
        {Sprite("whats_new/forge"), "whats_new_forge", "whats_new_forge_desc"},
        {Sprite("whats_new/heroes"), "whats_new_heroes", "whats_new_heroes_desc"},
        {Sprite("whats_new/spells"), "whats_new_spells", "whats_new_spells_desc"},
    };
}

} // namespace

ConfirmationWindow& BuildConfirmationWindow(Node& parent) {
    auto& window = BuildWindow<ConfirmationWindow>(parent, "ConfirmationWindow");
    const auto frame = BuildWindowFrame(window, "popup_confirmation_title");
    // With the frame's own close button hidden, the question is answered through Cancel or
    // Confirm.
    frame.close.SetActive(false);
    window.prompt =
        BuildPrompt(frame.body, [&window] { window.BttnConfirmClick(); }, [&window] { window.BttnCancelClick(); });
    return window;
}

ConfirmPopup& BuildConfirmPopup(Node& parent) {
    Node& root = parent.AddChild("ConfirmPopup");
    auto& popup = root.Add<ConfirmPopup>();
    // This popup isn't made by `BuildWindow`, so it brings its own dimmer. A tap on that goes to
    // `CloseBlend`, while the Cancel button goes to `Close`.
    Kit::Dimmer(root).GetNode().Add<Button>().OnClick().AddListener([&popup] { popup.CloseBlend(); });
    const auto frame = Kit::WindowFrame(root, "Frame", "popup_confirmation_title");
    frame.close.SetActive(false);
    popup.prompt = BuildPrompt(frame.body, [&popup] { popup.Confirm(); }, [&popup] { popup.Close(); });
    root.SetActive(false);
    return popup;
}

InfoPopup& BuildInfoPopup(Node& parent) {
    auto& window = BuildWindow<InfoPopup>(parent, "InfoPopup");
    // The notice asks nothing, so a tap outside may close it as well as the button below.
    BuildCloseOnTapOutside(window);
    const auto frame = BuildWindowFrame(window, "popup_info_title");
    window.description = BuildMessage(frame.body, Sprite("icons/info"), Theme::Cool);
    Kit::PrimaryButton(frame.body, "Ok", "popup_ok", [&window] { window.CloseWindow(); });
    return window;
}

TutorialHintWindow& BuildTutorialHintWindow(Node& parent) {
    constexpr float ShadowHeight = 28.f;
    auto& window = BuildWindow<TutorialHintWindow>(parent, "TutorialHintWindow",
                                                   {.blockRaycasts = false, .closeOnBackAction = false});
    // The upper box hangs by its top edge, 600 below the top of the screen, and grows downwards
    // with its text. The lower one stands on its bottom edge, 200 above the bottom, and grows
    // upwards. Both are kept so that `SetHindPosition` can switch between them.
    window.placeOnTop = Anchor::TopBand(Fit).Pivot(0, 1).At(0, -600);
    window.placeAtBottom = Anchor::BottomBand(Fit).Pivot(0, 0).At(0, 200);

    Node& box = Kit::Box(window.GetNode(), "HintBox", window.placeAtBottom);
    window.hintBoxRect = box;
    window.hintBoxCanvas = box.Add<CanvasGroup>();
    Kit::AsColumn(box).padding = Padding::Symmetric(Theme::Gap, 0);
    // One sprite serves both edges: the lower band is turned by 180 degrees, and its offset of 28
    // points down instead of up.
    window.shadowTop = BuildHintShadow(box, "ShadowTop", Anchor::TopBand(ShadowHeight).At(0, ShadowHeight), 0);
    window.shadowBot = BuildHintShadow(box, "ShadowBottom", Anchor::BottomBand(ShadowHeight).At(0, -ShadowHeight), 180);

    Node& plate = Kit::Tooltip(box, "Plate", Size(Fill, Fit));
    Kit::AsRow(plate, Theme::Gap, Theme::Gap);
    Kit::Icon(plate, "Guide", Sprite("tutorial/guide"), Size(140, 140));
    window.hintText = Kit::Label(plate, "HintText", Theme::Body.Left(), Size(Fill, Fit));
    // The button gets no handler here, since `Init` adds one for each hint that has an action.
    window.hintConfirmButton = Kit::PrimaryButton(plate, "HintConfirm", "popup_ok", {}, Size(170, 116)).button;
    return window;
}

WhatsNewWindow& BuildWhatsNewWindow(Node& parent) {
    auto& window = BuildWindow<WhatsNewWindow>(parent, "WhatsNewWindow");
    window.features = NewsOfThisVersion();
    const auto frame = BuildWindowFrame(window, "whats_new_title");
    Kit::AsColumn(frame.body);

    // Picture and labels start without content, and `ShowFeature` fills all three.
    window.featureImage = Kit::Icon(frame.body, "Picture", {}, Size(864, 560));
    window.title = Kit::Label(frame.body, "FeatureTitle", Theme::Title.Tinted(Theme::Gold));
    window.description = Kit::Label(frame.body, "Description", Theme::Body, Size(Fill, 200));
    // The list looks up its `WhatsNewWindow` on its own node when it is created, so it has to be
    // added to the window's node and not to the frame.
    Widgets::BuildPager(frame.body, window.GetNode().Add<FeaturesInteractableList>(),
                        [&window] { window.CloseWindow(); });
    return window;
}

} // namespace Kestrun
