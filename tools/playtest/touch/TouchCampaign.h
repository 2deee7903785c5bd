#pragma once

#include "playtest/campaign/Campaign.h"
#include "playtest/driver/Driver.h"
#include "playtest/touch/MenuPlayer.h"
#include "playtest/touch/Onlooker.h"

#include <filesystem>

namespace Playtest {

/// A first install of the whole game, played by touch alone. Besides touching it only waits, quits and comes back.
class TouchCampaign final : public ICampaignGame {
public:
    /// With a folder, a picture of each new screen goes there.
    TouchCampaign(Driver::Settings settings, std::filesystem::path shots);

    std::vector<std::vector<BattleReport>> PlayTutorials() override;
    void Run(const Errand& errand) override;
    BattleReport Play(const Outing& outing) override;
    int Restarts() const override { return restarts; }

private:
    /// From the first cue of a battle to its result.
    BattleReport FollowBattle();
    BattleReport Fight();
    void LookAtBattle();
    void AwaitEnergy(int stage);
    void TakeBreak(double seconds);

    Driver game;
    Onlooker onlooker;
    MenuPlayer menu;
    int battlesInSitting = 0;
    int errandsSinceBattle = 0;
    int waitsForEnergy = 0;
    int restarts = 0;
};

} // namespace Playtest
