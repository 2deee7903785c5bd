/*
 * Runs the first-start gate from a hidden panel to the stored answer. Init starts a routine that
 * fetches remote settings, fills the controls and then reveals them. Slider changes refresh the
 * label, the button and the ads toggle together. Accept writes the answers and only then lets the
 * start-up go on.
 */
#include "services/view/PrivacyPolicy.h"

#include "data/save/GameData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/view/AgeSlider.h"
#include "services/view/UserConsentController.h"
#include "shop/ads/AdsSettings.h"

namespace Kestrun {

using namespace Havlo::Privacy;

// Leaves out the base Init on purpose of the waiting start-up: Accept calls it, and until then the
// manager does not count as initialised.
void PrivacyPolicy::Init() {
    mainPanel->SetActive(true);
    canvasGroup->SetAlpha(0.f);
    canvasGroup->SetInteractable(false);
    StartRoutine(SetUpRoutine());
}

Routine PrivacyPolicy::SetUpRoutine() {
    // The age limits and the default may change here, so the controls are set up only afterwards.
    co_await Havlo::ProjectSettingsDatabase::UpdateAllRemoteSettings<Havlo::Ads::AdsSettings, UserPrivacySettings>();

    const auto& settings = UserPrivacySettings::Instance();
    AgeSlider::SetUp(*ageSlider, settings);
    lifetimeSubscriptions += ageSlider->OnValueChanged.Subscribe([this](float) { OnAgeChanged(); });
    confirmButton->SetInteractable(settings.defaultAge > 0);
    // Called directly rather than through OnAgeChanged, which would enable the button without the
    // player having moved the slider.
    RefreshAge();

    canvasGroup->SetAlpha(1.f);
    canvasGroup->SetInteractable(true);
}

int PrivacyPolicy::Age() const {
    return AgeSlider::AgeOn(*ageSlider);
}

int PrivacyPolicy::MinAge() {
    return UserPrivacySettings::Instance().minAge;
}

int PrivacyPolicy::MaxAge() {
    return UserPrivacySettings::Instance().maxAge;
}

void PrivacyPolicy::ClickOptOut() {
    // A click must not switch on personalised ads while the age is too low for a choice.
    if (optOut->Interactable())
        optOut->SetOn(!optOut->IsOn());
}

void PrivacyPolicy::OpenPrivacyPolicy() {
    UserConsentController::OpenPrivacyPolicy();
}

void PrivacyPolicy::Accept() {
    UserPrivacyData& record = UserPrivacyData::Global();
    record.SetAge(Age());
    record.SetAdTargeting(optOut->IsOn());
    record.TryUpdateDataBasedOnServerTime();

    GameData::AccountData().AcceptPrivacyPolicy();
    mainPanel->SetActive(false);
    // Releases the start-up, so it follows the saving of the age, the ad choice and the
    // acceptance.
    Manager::Init();
    AnalyticsManager::SendEvent("onboarding_agetag");
}

void PrivacyPolicy::OnAgeChanged() {
    if (Age() > 0)
        confirmButton->SetInteractable(true);
    RefreshAge();
}

void PrivacyPolicy::RefreshAge() {
    // At maxAge the label gains a plus, so 65 reads as 65+.
    ageLabel->SetText(AgeSlider::Label(Age(), UserPrivacySettings::Instance()));
    confirmButton->SetActive(Age() > 0);
    RefreshToggle();
}

// Reaching the age of consent switches personalised ads on; from there on the player's choice stays.
void PrivacyPolicy::RefreshToggle() {
    const bool mayChoose = Age() >= UserPrivacySettings::Instance().ageOfConsent;
    // Interactable still holds the state of the previous refresh, which is why it is updated last.
    // With a limit of 18, going from 17 to 18 switches the toggle on, going on to 19 keeps the
    // choice, and returning to 17 switches it off and locks it.
    if (!mayChoose || !optOut->Interactable())
        optOut->SetOn(mayChoose);
    optOut->SetInteractable(mayChoose);
}

} // namespace Kestrun
