/*
 * Plays the first twenty levels with a simulated player and checks how far it gets with and
 * without upgrades.
 */
#include "playtest/campaign/RulesOnlyCampaign.h"

#include <gmock/gmock.h>

namespace Playtest {
namespace {

constexpr int FirstWorldLevels = 20;

CampaignReport PlayFirstWorld(CampaignStrategy::Habits habits) {
    RulesOnlyCampaign game(1, {});
    return PlayCampaign(game, CampaignStrategy(habits), FirstWorldLevels);
}

TEST(SimulatedCampaignTest, WhatThePlayerEarnsCarriesItThroughTheFirstWorld) {
    const CampaignReport report = PlayFirstWorld({});

    EXPECT_TRUE(IsFinished(report)) << Tabulate({report});
    // One entry for each level, whereas BattlesIn counts battles: the limit of 100 allows five a
    // level on average.
    EXPECT_EQ(report.size(), FirstWorldLevels);
    EXPECT_LE(BattlesIn(report), 100) << Tabulate({report});
}

TEST(SimulatedCampaignTest, APlayerWhoBuysNothingStallsAfterTheTutorials) {
    const CampaignReport report = PlayFirstWorld({.upgrades = false});

    EXPECT_FALSE(IsFinished(report));
    EXPECT_GT(report.size(), 6U);
}

} // namespace
} // namespace Playtest
