#pragma once

#include "engine/widgets/controls/Slider.h"
#include "services/privacy/UserPrivacySettings.h"
#include "utility/Prelude.h"

#include <string>

/// What the two views that ask for the player's age have in common.
namespace Havlo::Privacy::AgeSlider {

inline void SetUp(Slider& slider, const UserPrivacySettings& settings) {
    slider.wholeNumbers = true;
    slider.SetRange(static_cast<float>(settings.minAge), static_cast<float>(settings.maxAge));
    slider.SetValue(static_cast<float>(settings.defaultAge));
}

inline int AgeOn(const Slider& slider) {
    return static_cast<int>(slider.Value());
}

inline std::string Label(int age, const UserPrivacySettings& settings) {
    return fmt::format("{}{}", age, age >= settings.maxAge ? "+" : "");
}

} // namespace Havlo::Privacy::AgeSlider
