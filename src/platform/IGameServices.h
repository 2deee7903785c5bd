#pragma once

#include <functional>
#include <string>

namespace Platform {

enum class SignInStatus { Success, Canceled, InternalError };

/// The player's account with the platform. Each request answers once, in a later frame.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    /// Comes before everything else.
    virtual void Activate() = 0;
    /// It must answer, since start-up waits for it without a limit.
    virtual void SignIn(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string UserName() const = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    /// What this platform calls one of the game's achievements. Empty if it does not have it.
    virtual std::string AchievementId(const std::string& gameAchievementId) const = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
};

} // namespace Platform
