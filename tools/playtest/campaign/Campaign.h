#pragma once

#include "playtest/campaign/CampaignStrategy.h"

#include <string>
#include <vector>

namespace Playtest {

/// A running game in which a strategy's decisions are carried out.
class ICampaignGame {
public:
    virtual ~ICampaignGame() = default;

    /// Takes a new save to the end of the tutorials. Gives the battles of each of their levels.
    virtual std::vector<std::vector<BattleReport>> PlayTutorials() = 0;
    virtual void Run(const Errand& errand) = 0;
    /// Waits for the energy, if need be.
    virtual BattleReport Play(const Outing& outing) = 0;
    /// How often the game has been quit and started again.
    virtual int Restarts() const { return 0; }
};

/// How the way to one level's first victory went.
struct StageReport {
    int attempts = 0;
    /// Of earlier levels, between the attempts.
    int replays = 0;
    BattleReport lastAttempt;
    /// At the last attempt; 0 in the tutorials.
    int heroTier = 0;
    int sideUpgrades = 0;
};

/// One report for each stage that was reached.
using CampaignReport = std::vector<StageReport>;

/// Plays a new save until `lastStage` is won, or a level has withstood so many attempts that a person would give up.
CampaignReport PlayCampaign(ICampaignGame& game, CampaignStrategy strategy, int lastStage);

bool IsFinished(const CampaignReport& report);
int BattlesIn(const CampaignReport& report);
/// A table with a line for each stage, averaged over the campaigns that reached it.
std::string Tabulate(const std::vector<CampaignReport>& reports);

} // namespace Playtest
