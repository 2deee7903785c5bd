#pragma once

#include "core/Manager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

/// The gate of the first start: it asks for the player's age, and whether ads may be personalised. It counts as
/// initialised once the player has accepted, which is what the start-up waits for.
class PrivacyPolicy final : public Core::Manager<PrivacyPolicy> {
public:
    /// Opens the gate. It is invisible until the remote settings have been asked for.
    void Init() override;

    int Age() const;
    static int MinAge();
    static int MaxAge();

    void ClickOptOut();
    static void OpenPrivacyPolicy();
    void Accept();

    Ref<CanvasGroup> canvasGroup;
    Ref<Node> mainPanel;
    Ref<Slider> ageSlider;
    Ref<Text> ageLabel;
    /// On means that personalised ads are allowed.
    Ref<Toggle> optOut;
    Ref<Button> confirmButton;

private:
    Routine SetUpRoutine();
    void OnAgeChanged();
    void RefreshAge();
    void RefreshToggle();
};

PrivacyPolicy& BuildPrivacyPolicy(Node& parent);

} // namespace Kestrun
