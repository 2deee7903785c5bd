#pragma once

#include "data/rewards/Reward.h"
#include "engine/time/DateTime.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrun {

/// One season of the dice pass: a track of levels, each with a free and a premium reward.
struct DicePass {
    struct Tier {
        /// The pass level, from 1.
        int id = 0;
        /// Counted from the start of the season.
        int pointsRequired = 0;
        /// Either may be none.
        std::shared_ptr<Reward> freeReward;
        std::shared_ptr<Reward> premiumReward;
    };

    /// Reads a season document. Throws a `ContentError` if it is not one.
    static DicePass Parse(std::string_view document);

    /// None for a level that the season lacks.
    const Tier* GetTier(int level) const;

    int id = 0;
    int premiumHardCost = 0;
    float premiumBonus = 0.f;
    std::string theme;
    Engine::DateTime startDate;
    Engine::DateTime endDate;
    std::vector<Tier> tiers;
};

} // namespace Kestrun
