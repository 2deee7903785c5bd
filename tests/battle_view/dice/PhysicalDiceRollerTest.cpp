/*
 * Throws three dice with a roller of their own, without a battle, and checks the simulation, its
 * replay and the faces shown. A throw is worked out when it starts and then replayed frame by
 * frame, unless it is skipped. Forcing a side leaves the path of the body alone and turns what is
 * shown, so tests read GetPose for the path and ShownPose for the face.
 */
#include "battle_view/dice/roller/PhysicalDiceRoller.h"

#include "battle_view/dice/roller/PhysicalDie.h"
#include "engine/widgets/graphics/Cube.h"
#include "support/engine/AppTest.h"

#include <algorithm>

namespace Kestrun::FakeDiceRoller {
namespace {

using testing::ElementsAre;

class PhysicalDiceRollerTest : public AppTest {
protected:
    PhysicalDiceRollerTest() {
        for (int count = 0; count < 3; ++count)
            dice.emplace_back(root.AddChild("Die").Add<PhysicalDie>());
        roller.AddDice(dice);
    }

    void Throw(const std::vector<int>& forcedSides, bool autoSkip, bool reroll = false) {
        // Each throw has to start from the spawn points, since the dice still lie where the last
        // one left them. The list of sides may be shorter than the dice, and those without an
        // entry fall freely.
        for (std::size_t index = 0; index < dice.size(); ++index)
            roller.SetToSpawnPoint(*dice[index], index);
        roller.SimulateRoll(reroll, forcedSides, autoSkip);
    }

    void ThrowFromSeed(const std::vector<int>& forcedSides, bool autoSkip, bool reroll = false) {
        // Starting from the same seed makes two throws follow the same path, so that they can be
        // compared exactly.
        Random::SetSource(std::make_unique<SeededRandom>(7));
        Throw(forcedSides, autoSkip, reroll);
    }

    int FramesToEnd() {
        int frames = 0;
        for (; roller.IsSimulating(); ++frames)
            app.Step();
        return frames;
    }

    /// The face that a cube in the die's pose turns squarely to the viewer; 0 if there is none.
    static int ShownFace(const PhysicalDie& die) {
        // The result counts from one like the forced sides. A normal within about eight degrees of
        // the viewer is enough, and the turn of the face around it is not looked at.
        for (std::size_t index = 0; index < Cube::Axes.size(); ++index) {
            if ((die.ShownPose().rotation * Cube::Axes[index].normal).y > 0.99f)
                return static_cast<int>(index) + 1;
        }
        return 0;
    }

    std::vector<Pose> Poses() const { return {dice[0]->GetPose(), dice[1]->GetPose(), dice[2]->GetPose()}; }

    PhysicalDiceRoller& roller = root.Add<PhysicalDiceRoller>(Thrower::Player);
    std::vector<Ref<PhysicalDie>> dice;
};

TEST_F(PhysicalDiceRollerTest, ForcedFacesAreShownAndReadThrowAfterThrowAndStayOnTopWhenSquaredUp) {
    for (int number = 0; number < 300; ++number) {
        // The upper bound is left out, so the sides run from 1 to 6.
        const std::vector sides{Random::Range(1, 7), Random::Range(1, 7), Random::Range(1, 7)};
        Throw(sides, true);
        ASSERT_FALSE(roller.IsSimulating());

        for (std::size_t index = 0; index < dice.size(); ++index) {
            PhysicalDie& die = *dice[index];
            ASSERT_EQ(die.CheckRolledSide(), sides[index]);
            ASSERT_EQ(ShownFace(die), sides[index]);

            // Without a duration the turn is done at once. It must make the face upright, with its
            // forward along z, and leave the same face on top.
            die.RotateToRoundedForward(0.f);
            ASSERT_EQ(ShownFace(die), sides[index]);
            ASSERT_NEAR(die.GetSideForwardVector(sides[index]).z, 1.f, 1e-4f);
            ASSERT_NEAR(die.CheckUpSideVector().z, 1.f, 1e-4f);
        }
    }
}

TEST_F(PhysicalDiceRollerTest, SquaringUpHalfWayBetweenTwoFacesKeepsTheOneThatWasReadOnTop) {
    // At these angles two faces are equally high and either may be read. What matters is that
    // squaring up settles on the same one.
    for (const float degrees : {45.f, 135.f, -45.f, -135.f}) {
        SCOPED_TRACE(degrees);
        PhysicalDie& die = *dice[0];
        die.SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(1.f, 0.f, 0.f)));
        const int read = die.CheckRolledSide();
        die.RotateToRoundedForward(0.f);
        EXPECT_EQ(ShownFace(die), read);
        EXPECT_NEAR(die.GetSideForwardVector(read).z, 1.f, 1e-4f);
    }
}

TEST_F(PhysicalDiceRollerTest, ASlowTurnToAFaceEndsSquarelyEvenIfAnotherInterruptsIt) {
    PhysicalDie& die = *dice[0];
    die.FakeToSide(6, 0.5f);
    for (int frame = 0; frame < 5; ++frame)
        app.Step();
    // After five frames the die is between two faces, so the second turn starts from a slanted
    // pose. It must still end squarely.
    EXPECT_EQ(ShownFace(die), 0);
    die.FakeToSide(3, 0.5f);
    for (int frame = 0; frame < 40; ++frame)
        app.Step();
    EXPECT_EQ(ShownFace(die), 3);
}

TEST_F(PhysicalDiceRollerTest, NeitherSkippingNorForcingChangesWhereTheDiceEnd) {
    ThrowFromSeed({}, false);
    FramesToEnd();
    const auto watched = Poses();
    const int freeFace = ShownFace(*dice[2]);

    // Two sides are forced and the third die is free, so it has to show the same face as in the
    // first throw.
    ThrowFromSeed({2, 5}, false);
    app.Step();
    EXPECT_NE(Poses(), watched);
    // After a single frame the die is still on its way, but its final pose is already known and
    // equals that of the unforced throw.
    EXPECT_EQ(dice[0]->RolledPose(), watched[0]);
    roller.Skip();

    EXPECT_FALSE(roller.IsSimulating());
    EXPECT_EQ(Poses(), watched);
    EXPECT_THAT((std::vector{ShownFace(*dice[0]), ShownFace(*dice[1]), ShownFace(*dice[2])}),
                ElementsAre(2, 5, freeFace));
}

TEST_F(PhysicalDiceRollerTest, ARerollIsReplayedTwiceAsFastAndAPauseStopsNeither) {
    // With time at a standstill, both replays still have to reach their end. Equal seeds give
    // equal throws, so the frames can be compared exactly.
    Time::SetScale(0.f);
    ThrowFromSeed({}, false);
    const int rollFrames = FramesToEnd();
    ThrowFromSeed({}, false, true);

    EXPECT_EQ(FramesToEnd() * 2, rollFrames);
}

TEST_F(PhysicalDiceRollerTest, ADieShowsItsRecordedPosesNoFasterThanTheyWereTakenAndGrowsWithItsHeightOnlyInTheReplay) {
    Throw({}, false);
    const PhysicalDie& die = *dice[0];
    EXPECT_EQ(die.ModelScale(), 1.f);

    // A frame is shorter than a step of the recording, so some frames show the pose of the frame before.
    int moves = 0;
    float largest = 1.f;
    for (int frame = 0; frame < 10; ++frame) {
        const float before = die.ShownPose().position.x;
        app.Step();
        // The die may pause between frames but not go back. Of ten frames, four to nine have to
        // bring a new position.
        EXPECT_GE(die.ShownPose().position.x, before);
        moves += die.ShownPose().position.x > before ? 1 : 0;
        largest = std::max(largest, die.ModelScale());
    }
    EXPECT_GT(moves, 3);
    EXPECT_LT(moves, 10);
    EXPECT_GT(largest, 1.2f);
    FramesToEnd();
    EXPECT_EQ(die.ModelScale(), 1.f);

    Throw({}, false);
    app.RunFrames(10);
    // Skipping in mid-flight must also undo the growth, not just move the die to its end.
    roller.Skip();
    EXPECT_EQ(die.ModelScale(), 1.f);
}

TEST_F(PhysicalDiceRollerTest, AGrabSweepsTheDiceTowardsTheThrowerAtTheHeightOfTheirHolders) {
    roller.StartRoutine(roller.GrabDice());
    app.RunFor(PhysicalDiceRoller::GrabDuration + 0.05);
    for (std::size_t index = 0; index < dice.size(); ++index) {
        // Each die ends exactly 6 nearer to the thrower than its holder, with the other
        // coordinates unchanged.
        EXPECT_EQ(dice[index]->GetPose().position, roller.table.Holder(index, Thrower::Player) + Vec3(0.f, 0.f, -6.f));
        EXPECT_EQ(dice[index]->ModelScale(), 1.f);
    }
}

TEST_F(PhysicalDiceRollerTest, TheOthersRollOnWhenADieIsDestroyed) {
    Throw({1, 2, 3}, false);
    // The destroyed die keeps its place in the list, so the other two must still show the sides
    // forced for their own positions.
    dice[0]->GetNode().Destroy();
    FramesToEnd();

    EXPECT_EQ(ShownFace(*dice[1]), 2);
    EXPECT_EQ(ShownFace(*dice[2]), 3);
}

} // namespace
} // namespace Kestrun::FakeDiceRoller
