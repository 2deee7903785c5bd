/*
 * Runs one sign-in at a time and hands its answer to HandleSignIn, which decides between a retry,
 * a waiting action and the events. The automatic sign-in from Init and the windows that need a
 * signed-in player share one state, so an action asked for during the automatic sign-in runs when
 * that succeeds.
 */
#include "services/account/GameServices.h"

#include "data/save/PlayerSettings.h"
#include "engine/app/Application.h"
#include "platform/IGameServices.h"

#include <utility>

namespace Kestrun {
namespace {

constexpr std::string_view AutoAuthKey = "authenticate_gpgs_at_start";
constexpr double Complete = 100;

Platform::IGameServices& Client() {
    return Service<Platform::IGameServices>();
}

} // namespace

bool GameServices::IsAvailableForPlatform() {
    return Application::Current().FindService<Platform::IGameServices>() != nullptr;
}

void GameServices::Init() {
    if (std::exchange(state->initialized, true))
        return;
    Client().Activate();
    if (CanAutoAuth()) {
        state->retryAuthOnFail = true;
        AuthenticatePlayer(true);
    }
}

bool GameServices::IsPlayerAuthenticated() {
    return IsAvailableForPlatform() && Client().IsSignedIn();
}

bool GameServices::AuthenticatePlayer(bool /*silent*/) {
    if (!IsAvailableForPlatform() || IsPlayerAuthenticated() || IsAuthenticating())
        return false;
    // Set before SignIn, so an answer that arrives inside the call is not overwritten.
    state->authenticating = true;
    Client().SignIn(HandleSignIn);
    return true;
}

void GameServices::HandleSignIn(Platform::SignInStatus status) {
    const bool succeeded = status == Platform::SignInStatus::Success;
    // Cleared first, because AuthenticatePlayer refuses while it is set and the retry below would
    // do nothing.
    state->authenticating = false;
    SetCanAutoAuth(succeeded);
    // The exchange drops the flag, so a failed retry gets past this branch and ends in the failure
    // event. A waiting action is left in place for the retry.
    if (!succeeded && std::exchange(state->retryAuthOnFail, false)) {
        AuthenticatePlayer(false);
        return;
    }

    // Taken out before it runs, so it runs at most once; after a final failure it is dropped.
    const auto action = std::exchange(state->afterSignInAction, {});
    if (succeeded && action)
        action();
    (succeeded ? PlayerAuthdEvent : PlayerAuthFailedEvent).Raise();
}

bool GameServices::CanAutoAuth() {
    return PlayerSettings::LoadBool(AutoAuthKey, true);
}

void GameServices::SetCanAutoAuth(bool value) {
    PlayerSettings::SaveBool(AutoAuthKey, value);
    PlayerSettings::Save();
}

std::string GameServices::GetPlayerName() {
    return IsPlayerAuthenticated() ? Client().UserName() : "Player";
}

void GameServices::ShowAchievements() {
    WhenSignedIn([] { Client().ShowAchievements(); });
}

void GameServices::ShowLeaderboards() {
    WhenSignedIn([] { Client().ShowLeaderboards(); });
}

void GameServices::WhenSignedIn(std::function<void()> action) {
    if (IsPlayerAuthenticated()) {
        action();
        return;
    }
    // There is room for one action, so a later request replaces an earlier one. If a sign-in is
    // already running, AuthenticatePlayer does nothing and the action waits for that one's answer.
    state->afterSignInAction = std::move(action);
    AuthenticatePlayer(false);
}

void GameServices::ReportAchiev(const std::string& achievId) {
    if (!IsPlayerAuthenticated())
        return;
    const std::string id = Client().AchievementId(achievId);
    if (id.empty()) {
        Log::Warning("Trying to report achiev, but bundle id is invalid: {} id={}, skipping", achievId, id);
        return;
    }
    Client().ReportProgress(id, Complete, [id](bool reported) {
        if (!reported)
            Log::Warning("Achiev report failed: {}", id);
    });
}

} // namespace Kestrun
