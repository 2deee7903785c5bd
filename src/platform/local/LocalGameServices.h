#pragma once

#include "platform/IGameServices.h"
#include "platform/local/AnswerQueue.h"

namespace Platform {

/// Signs in whoever owns the data folder, without a prompt. It has no achievements or leaderboards to show.
class LocalGameServices : public IGameServices {
public:
    explicit LocalGameServices(Engine::Application& app) : answers(app) {}

    void Activate() override { activated = true; }
    void SignIn(std::function<void(SignInStatus)> done) override;
    bool IsSignedIn() const override { return signedIn; }
    std::string UserName() const override { return "Local player"; }

    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
    std::string AchievementId(const std::string& gameAchievementId) const override { return gameAchievementId; }
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;

    AnswerQueue answers;

private:
    bool activated = false;
    bool signedIn = false;
};

} // namespace Platform
