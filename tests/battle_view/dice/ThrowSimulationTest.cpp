/*
 * Throws dice through SimulateThrow thousands of times and judges the last pose of each recording:
 * where the die rests, which face it shows and how long the replay takes to watch. Throw builds
 * one random start per die, and LiesFlatOn decides whether an end pose counts as being on the
 * table. The long tests count over the whole run and compare once at the end, so a single failure
 * sums up many throws.
 */
#include "battle_view/dice/roller/ThrowSimulation.h"

#include "battle_view/dice/roller/PhysicalDie.h"
#include "support/engine/AppTest.h"

#include <array>

namespace Kestrun::FakeDiceRoller {
namespace {

constexpr TableShape ShortTable{{4.2f, 1.6f}};
constexpr TableShape TallTable{{4.2f, 3.6f}};

class ThrowSimulationTest : public AppTest {
protected:
    static std::vector<Recording> Throw(const TableShape& table, Thrower thrower, std::size_t count) {
        std::vector<Pose> starts;
        starts.reserve(count);
        for (std::size_t index = 0; index < count; ++index)
            starts.push_back({table.SpawnPoint(index, thrower), RandomRotation()});
        return SimulateThrow(table, thrower, starts);
    }

    static bool LiesFlatOn(const TableShape& table, const Pose& pose) {
        // Measured from the pose's position to the edge: on ShortTable x may reach 4.2 - 0.4 = 3.8
        // and z 1.6 - 0.4 = 1.2.
        constexpr float LeastGap = 0.4f;
        // A die that leans on an edge or lies on another has its centre higher than a flat one, so
        // the height gives it away.
        return std::abs(pose.position.y - RestingHeight) <= 0.06f &&
               std::abs(pose.position.x) <= table.halfSize.x - LeastGap &&
               std::abs(pose.position.z) <= table.halfSize.y - LeastGap;
    }
};

TEST_F(ThrowSimulationTest, TenThousandThrowsAreFairStayOnTheTableAndAreShortToWatch) {
    constexpr int Throws = 10'000;
    auto& die = root.Add<PhysicalDie>();
    std::array<int, 6> faces{};
    int astray = 0;
    int tooLongOrShort = 0;
    for (int number = 0; number < Throws; ++number) {
        // Of 16 throws in a row, four have three dice and twelve have one, so 10,000 throws give
        // 7,500 + 7,500 = 15,000 dice. The three-dice throws, remainders 0 to 3, still cover both
        // tables and both throwers.
        const TableShape& table = number % 4 < 2 ? ShortTable : TallTable;
        const std::size_t count = number % 16 < 4 ? 3 : 1;
        const auto recordings = Throw(table, number % 2 == 0 ? Thrower::Player : Thrower::Enemy, count);
        for (const Recording& recording : recordings) {
            astray += LiesFlatOn(table, recording.back()) ? 0 : 1;
            die.SetRotation(recording.back().rotation);
            // A side outside 1 to 6 makes at() throw instead of counting beyond the array; 0 - 1
            // turns into a huge index.
            ++faces.at(static_cast<std::size_t>(die.CheckRolledSide() - 1));
        }
        // At 60 frames a second a replay shows 30 poses in each.
        const float secondsToWatch = static_cast<float>(recordings.front().size()) / 30.f;
        // The limits amount to 30 and 75 poses, counted on the first die's recording.
        tooLongOrShort += secondsToWatch < 1.f || secondsToWatch > 2.5f ? 1 : 0;
    }

    EXPECT_EQ(astray, 0);
    EXPECT_LT(tooLongOrShort, Throws / 20);
    // Each face is due 2,500 times, with a standard deviation of 46.
    EXPECT_THAT(faces, testing::Each(testing::AllOf(testing::Gt(2320), testing::Lt(2680))));
}

TEST_F(ThrowSimulationTest, TheDiceOfAFullRowOfEnemiesAllLandOnTheSmallestTable) {
    int astray = 0;
    for (int number = 0; number < 100; ++number) {
        for (const Recording& recording : Throw(ShortTable, Thrower::Enemy, 8))
            astray += LiesFlatOn(ShortTable, recording.back()) ? 0 : 1;
    }
    EXPECT_EQ(astray, 0);
}

TEST_F(ThrowSimulationTest, GivesUpWhenTheDiceCannotAllLieFlat) {
    const auto recordings = Throw({{0.8f, 0.8f}}, Thrower::Player, 3);

    ASSERT_EQ(recordings.size(), 3u);
    EXPECT_LE(recordings.front().size(), 502u);
}

} // namespace
} // namespace Kestrun::FakeDiceRoller
