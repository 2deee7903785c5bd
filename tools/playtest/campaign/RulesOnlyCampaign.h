#pragma once

#include "playtest/battles/RulesOnlyGame.h"
#include "playtest/campaign/Campaign.h"

#include <cstdint>

namespace Playtest {

/// A new save, played through the managers alone. The tutorials' levels are fought without their scripts, but with the
/// dice, the gifts and the forced purchases that those bring.
class RulesOnlyCampaign final : public ICampaignGame {
public:
    /// Leaves the save in the data folder, when one is given.
    RulesOnlyCampaign(std::uint64_t seed, const std::filesystem::path& savedIn);

    std::vector<std::vector<BattleReport>> PlayTutorials() override;
    void Run(const Errand& errand) override { RunErrandDirectly(errand); }
    BattleReport Play(const Outing& outing) override { return Play(outing, {}); }

private:
    BattleReport Play(const Outing& outing, RulesOnlyGame::Restrictions restrictions);
    std::vector<BattleReport> PlayUntilWon(int stage, const std::vector<int>& dice,
                                           RulesOnlyGame::Restrictions restrictions);

    RulesOnlyGame game;
};

} // namespace Playtest
