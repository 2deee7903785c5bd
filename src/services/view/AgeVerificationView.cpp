/*
 * Connects a slider, a label and a button to the stored privacy record: moving the slider updates
 * the other two, and confirming saves the age.
 */
#include "services/view/AgeVerificationView.h"

#include "services/privacy/UserPrivacyData.h"
#include "services/view/AgeSlider.h"

namespace Havlo::Privacy {

void AgeVerificationView::OnCreate() {
    const auto& settings = UserPrivacySettings::Instance();
    AgeSlider::SetUp(*ageSlider, settings);
    // The setting is tested, not the slider, whose range starts at minAge. With a default of 0 and
    // a minimum of 1, the button still waits for a move.
    confirmButton->SetInteractable(settings.defaultAge > 0);
    lifetimeSubscriptions += ageSlider->OnValueChanged.Subscribe([this](float) { OnAgeChanged(); });
    lifetimeSubscriptions += confirmButton->OnClick().Subscribe([this] { Confirm(); });
}

void AgeVerificationView::OnAgeChanged() {
    const int age = AgeSlider::AgeOn(*ageSlider);
    // Only ever enables the button; once the player has chosen, it stays enabled.
    if (age > 0)
        confirmButton->SetInteractable(true);
    ageLabel->SetText(AgeSlider::Label(age, UserPrivacySettings::Instance()));
}

void AgeVerificationView::Confirm() const {
    UserPrivacyData::Global().SetAge(AgeSlider::AgeOn(*ageSlider));
    UserPrivacyData::Global().TryUpdateDataBasedOnServerTime();
}

} // namespace Havlo::Privacy
