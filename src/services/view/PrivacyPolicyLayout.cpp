/*
 * Builds the age gate as a widget tree, hidden at first, and returns the component that runs it.
 * The component sits on the root and is handed the widgets it has to drive, while taps on the note
 * and the accept button call back into it.
 */
#include "engine/widgets/graphics/Canvas.h"
#include "services/view/PrivacyPolicy.h"
#include "ui/kit/Kit.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

PrivacyPolicy& BuildPrivacyPolicy(Node& parent) {
    auto& root = parent.AddChild("PrivacyPolicy");
    auto& gate = root.Add<PrivacyPolicy>();

    auto& panel = root.AddChild("AgeGate");
    panel.Add<Canvas>(WindowManager::SortingOrder);
    gate.mainPanel = panel;
    gate.canvasGroup = panel.Add<CanvasGroup>();
    Kit::Dimmer(panel).SetAlpha(0.45f);

    const auto window = Kit::WindowFrame(panel, "Frame", "gate_title");
    window.close.SetActive(false);
    Kit::AsColumn(window.body);
    Kit::Label(window.body, "Question", "gate_question");
    gate.ageLabel = Kit::Label(window.body, "Age", Theme::BigNumber.Sized(120).Tinted(Theme::Gold));
    gate.ageSlider = Kit::Slider(window.body, "AgeSlider");
    Kit::Divider(window.body);

    auto& targeting = Kit::Checkbox(window.body, "AdTargeting", "gate_ad_targeting");
    // The box only displays the choice: taps are taken by the note below, which calls ClickOptOut.
    targeting.SetInteractable(false);
    gate.optOut = targeting;
    Kit::Tappable(Kit::Label(window.body, "AdTargetingNote", "gate_ad_targeting_note", Theme::Caption).GetNode(),
                  [&gate] { gate.ClickOptOut(); });

    Kit::TextButton(window.body, "PolicyLink", Kit::ButtonStyle::Quiet, "gate_policy", PrivacyPolicy::OpenPrivacyPolicy,
                    Kit::Size(520, Theme::ControlHeight))
        .WithIcon(Sprite("icons/privacy"));
    gate.confirmButton =
        Kit::PrimaryButton(
            window.body, "Confirm", "gate_accept", [&gate] { gate.Accept(); }, Kit::Size(520, Theme::ButtonHeight))
            .button;
    // Accept cannot be pressed until something enables the button through gate.confirmButton.
    gate.confirmButton->SetInteractable(false);

    // Only the panel is switched off. The root that carries the component is left as it is.
    panel.SetActive(false);
    return gate;
}

} // namespace Kestrun
