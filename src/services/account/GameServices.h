#pragma once

#include "utility/Prelude.h"

#include <functional>
#include <string>

namespace Platform {
enum class SignInStatus;
}

namespace Kestrun {

/// Signs the player in with the platform: by itself at start-up until that fails once, and otherwise when asked to.
class GameServices {
public:
    static inline AppEvent<> PlayerAuthdEvent;
    /// Not raised for a failure that is followed by another attempt.
    static inline AppEvent<> PlayerAuthFailedEvent;

    /// Whether the application was given a provider.
    static bool IsAvailableForPlatform();
    /// Only the first call counts. An automatic sign-in that fails is tried once more.
    static void Init();
    static bool IsInitialized() { return state->initialized; }
    static bool IsAuthenticating() { return state->authenticating; }
    static bool IsPlayerAuthenticated();

    /// False while the player is signed in or being signed in. The platform decides whether to prompt, whatever
    /// `silent` says.
    static bool AuthenticatePlayer(bool silent);
    /// Any failure switches it off, until a sign-in succeeds.
    static bool CanAutoAuth();
    static void SetCanAutoAuth(bool value);

    static std::string GetPlayerName();
    /// These two sign in first if they must.
    static void ShowAchievements();
    static void ShowLeaderboards();
    /// Reports it as complete. Nothing happens while the player is signed out.
    static void ReportAchiev(const std::string& achievId);

private:
    struct State {
        bool initialized;
        bool authenticating;
        bool retryAuthOnFail;
        std::function<void()> afterSignInAction;
    };

    static void HandleSignIn(Platform::SignInStatus status);
    static void WhenSignedIn(std::function<void()> action);

    static inline AppWide<State> state;
};

} // namespace Kestrun
