/*
 * Drives the settings menu: sign-in, cloud saves, promo codes and the links to other windows.
 * RefreshSignIn draws the account buttons from the services' present state, so it runs on opening,
 * on each sign-in event and after an action that may have changed that state. A promo code is
 * looked up and checked for earlier use before its reward is claimed and shown.
 */
#include "ui/settings/SettingsWindow.h"

#include "data/rewards/PromoCodeRewards.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "services/account/CloudSaves.h"
#include "services/account/GameServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/settings/RedeemCodeRewardPopup.h"
#include "ui/windows/WindowController.h"

#include <cmath>
#include <numbers>

namespace Kestrun {
namespace {

constexpr float ShakeSeconds = 0.5f;
constexpr float ShakeStrength = 10.f;
constexpr float ShakeSwings = 15.f;

} // namespace

void WindowController::Show_SettingsWindow() {
    Make(settingsWindow, settingsWindowAhead).Init();
}

void SettingsWindow::OnOpened() {
    RefreshSignIn();
    subscriptions += GameServices::PlayerAuthdEvent.Subscribe([this] { RefreshSignIn(); });
}

void SettingsWindow::OnClosing() {
    // The reward popup is closed with the window, so that it does not stay behind.
    redeemCodeRewardPopup->Close();
    FinishClosing();
}

void SettingsWindow::RefreshSignIn() {
    const bool signedIn = GameServices::IsPlayerAuthenticated();
    bttnSignInLabel->SetText(Translate(signedIn ? "settings_log_out" : "settings_log_in"));
    bttnSignIn->SetActive(!signedIn);
    bttnCloudSave->SetActive(CloudSaves::IsCloudSavingAvailable());
}

void SettingsWindow::ActionCloudSave() {
    // The popup calls back later, and the reference is tested because the window may be gone by
    // then.
    WindowController::Instance()->ShowCloudSavesPopup([self = Ref<SettingsWindow>(*this)] {
        if (self)
            self->RefreshSignIn();
    });
}

void SettingsWindow::ActionSignIn() {
    if (!GameServices::IsPlayerAuthenticated())
        GameServices::AuthenticatePlayer(false);
    RefreshSignIn();
}

void SettingsWindow::ActionReedemCode() {
    const std::string code = reedemCodeInput->Value();
    const auto promo = PromoCodeRewards::Find(code);
    reedemCodeInput->SetValue(promo ? "" : Translate("settings_code_invalid"));
    // An unknown code and a used one both shake the field, but only the unknown one leaves a
    // message in it; a used one leaves it empty.
    if (!promo || PromoCodeRewards::CodeUsed(code)) {
        ShakeCodeField();
        return;
    }
    // The reports know the event by this spelling.
    AnalyticsManager::SendEvent("code_redeem_succesful");
    promo->Claim();
    redeemCodeRewardPopup->Open(*promo);
}

void SettingsWindow::ShakeCodeField() {
    // Two tweens at once would both write the field's position.
    shake.Kill();
    // The value runs from 0 to 15 and each whole number is half a sine wave: the offset is 10 at
    // 0.5, 0 at 1 and -10 at 1.5. Ending on a whole number brings the field back to rest.
    shake = Tween::Value(*reedemCodeRect, 0.f, ShakeSwings, ShakeSeconds, [field = reedemCodeRect](float swings) {
                field->SetAnchoredPosition(Vec2(ShakeStrength * std::sin(swings * std::numbers::pi_v<float>)));
            }).SetEase(Ease::Linear);
}

void SettingsWindow::ActionGlossary() {
    WindowController::Instance()->Show_GlossaryWindow();
}

void SettingsWindow::ActionWhatsNew() {
    WindowController::Instance()->Show_WhatsNewWindow();
}

} // namespace Kestrun
