#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"
#include "utility/Prelude.h"

namespace Havlo::Privacy {

/// A plain view that asks for the age and stores it. The game's own gate is `PrivacyPolicy`.
class AgeVerificationView final : public Component {
public:
    Ref<Slider> ageSlider;
    Ref<Text> ageLabel;
    Ref<Button> confirmButton;

private:
    void OnCreate() override;
    void OnAgeChanged();
    void Confirm() const;
};

} // namespace Havlo::Privacy
