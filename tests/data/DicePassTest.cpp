/*
 * Tests a season pass from its JSON text to the level a player reaches. The fixture starts the
 * game and then hands the manager a parsed season of two tiers; wins and encounters sent through
 * the battle manager raise the pass experience. The shipped season and damaged texts are parsed
 * separately.
 */
#include "data/dice_pass/DicePassManager.h"
#include "support/rules/RulesTest.h"

using namespace Kestrun;

namespace {

// Tier 1 names several things in one reward object to show which is taken. In tier 2 an ID of -1
// names nothing, so the premium reward falls through to the spell.
constexpr std::string_view Season = R"({
    "dicepass_start_date": "2027-03-01", "dicepass_end_date": "2027-03-11T14:00:00.500+02:00",
    "dicepass_tiers": [
        {"tier_id": 1, "points_required": 4,
         "rewards_free": {"reward_hard": 5, "reward_keys": 1},
         "rewards_premium": {"reward_dice_id": 102, "reward_dice_shards": 30, "reward_spell_id": 3}},
        {"tier_id": 2, "points_required": 34,
         "rewards_free": {"reward_dice_id": -1, "reward_spell_id": -1, "reward_consumable_id": -1, "reward_texp": 9},
         "rewards_premium": {"reward_dice_id": -1, "reward_spell_id": 3, "reward_spell_amount": 2}}]})";

class DicePassTest : public RulesTest {
protected:
    DicePassTest() {
        Start();
        Pass().Init(DicePass::Parse(Season));
    }

    static DicePassManager& Pass() { return *DicePassManager::Instance(); }

    // Only challenges that were not met before can count, as all three are met after the battle.
    static void WinWithChallenges(const ChallengeFlags& before) {
        Battles().CompleteLevel(0, 1,
                                {GameResult::Win, *Battles().GetLevelData(0, 1), before, {true, true, true}, 0, false});
    }
};

TEST_F(DicePassTest, EachRewardObjectGrantsTheFirstThingItNames) {
    const auto& tiers = Pass().Tiers();
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0].freeReward->ToString(), "Hard x 5");
    EXPECT_EQ(tiers[0].premiumReward->ToString(), "Die 102: 30shards 0exp");
    // All three IDs are -1 and reward_texp grants nothing, so no reward object is made.
    EXPECT_EQ(tiers[1].freeReward, nullptr);
    EXPECT_EQ(tiers[1].premiumReward->ToString(), "spell 3 x 2");
    EXPECT_EQ(Pass().PassTheme(), "No title");
    // The end is 12:00 UTC once the two-hour offset is taken off, a day after the test clock. The
    // tolerance of 36 seconds covers the half second.
    EXPECT_NEAR(Pass().PassTimeLeft().TotalHours(), 24, 0.01);
}

TEST_F(DicePassTest, EncountersAndNewChallengesClimbTheLevels) {
    EXPECT_EQ(Pass().CurrentLevel(), 0);
    Battles().CompleteEncounter(content.Level(0, 1).encounters.front());
    EXPECT_EQ(Pass().CurrentLevel(), 1);
    EXPECT_EQ(Pass().GetNextLevelExpRequired(), 34);

    WinWithChallenges({false, false, false});
    // All three flags were already set, so this win brings no new challenge.
    WinWithChallenges({true, true, true});
    EXPECT_EQ(Pass().Exp(), 34);
    // Exactly 34 points reach tier 2. After the last tier the next requirement reads 0.
    EXPECT_EQ(Pass().CurrentLevel(), 2);
    EXPECT_EQ(Pass().GetNextLevelExpRequired(), 0);
}

TEST_F(DicePassTest, TheShippedSeasonIsReadableAndDamagedOnesAreRefused) {
    const DicePass shipped = DicePassManager::GetCurrentDicePass();
    EXPECT_LT(shipped.startDate, shipped.endDate);
    ASSERT_FALSE(shipped.tiers.empty());
    // Tier IDs must run from 1 without gaps, because levels are used to look them up.
    for (int level = 1; level <= std::ssize(shipped.tiers); ++level)
        EXPECT_EQ(shipped.GetTier(level)->id, level);

    EXPECT_THROW(DicePass::Parse("{"), ContentError);
    EXPECT_THROW(DicePass::Parse(R"({"dicepass_end_date": "soon"})"), ContentError);
}

} // namespace
