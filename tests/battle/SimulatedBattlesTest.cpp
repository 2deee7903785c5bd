/*
 * Plays sixty seeded battles on one simulator and checks that both outcomes occur and that replays
 * match.
 */
#include "playtest/battles/BattleSimulator.h"

#include <gmock/gmock.h>

#include <vector>

namespace Playtest {
namespace {

TEST(SimulatedBattlesTest, ShippedBattlesEndCleanlyAndEachDependsOnItsSeedAlone) {
    constexpr std::uint64_t Battles = 60;
    BattleSimulator simulator;
    std::vector<BattleReport> reports;
    reports.reserve(Battles);
    for (std::uint64_t seed = 0; seed < Battles; ++seed)
        reports.push_back(simulator.Play(seed).report);

    for (const auto outcome : {BattleReport::Outcome::Won, BattleReport::Outcome::Lost})
        EXPECT_THAT(reports, testing::Contains(testing::Field(&BattleReport::outcome, outcome)));
    // Replays every third seed after all sixty have been played, so state left over from other
    // battles would show as a different report.
    for (std::uint64_t seed = 0; seed < Battles; seed += 3)
        EXPECT_EQ(simulator.Play(seed).report, reports[seed]) << seed;
}

} // namespace
} // namespace Playtest
