/*
 * Plays random battles, one for each of sixteen seeds, and checks at the end that the battle state
 * is still consistent. Dice, enemies and passives are put together at random, then random moves
 * are made between small time steps until there is a result or the steps run out. Setup, queued
 * rolls and moves draw from one generator, so adding or removing a draw changes what comes after
 * it for that seed.
 */
#include "battle/commands/UseSpellCommand.h"
#include "support/rules/BattleTest.h"

#include <random>

namespace Kestrun {
namespace {

using Effect = EntityEffectType;

/// Battles of dice and passives that no designer would combine, against a player who makes any move at any moment.
class RecklessPlayerTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to count - 1. The count must not be zero, so OneOf needs a range that is not empty.
    int Below(std::size_t count) { return static_cast<int>(chance() % count); }

    template <class Range>
    auto OneOf(const Range& range) {
        return range[static_cast<std::size_t>(Below(range.size()))];
    }

    std::vector<Side> AnyFaces() {
        const auto anyAction = [this] {
            return Below(2) == 0 ? DieActionType::Damage : OneOf(EnumValues<DieActionType>);
        };
        std::vector<Side> faces;
        for (int face = 0; face < 6; ++face) {
            Side side = Side(anyAction(), 1 + Below(5)).Costs(Below(2));
            if (Below(2) == 0)
                side = side.Then(anyAction(), 1 + Below(5));
            side = side.With(OneOf(content.dice.actionKeywords).keyword);
            if (Below(2) == 0)
                side = side.At(OneOf(EnumValues<TargetType>), TargetEntityType::Any);
            faces.push_back(side);
        }
        return faces;
    }

    // Health is 3 to 8. The two passives are drawn independently, so an enemy may get the same one
    // twice. Those that take "spawn" name the enemy that the test defines under that ID.
    Foe AnyFoe(const std::string& enemyID) {
        const std::vector<ContentEnemies::ParsedEnemyEffect> passives{{Effect::Taunt, {}},
                                                                      {Effect::Coward, {}},
                                                                      {Effect::MagicBarrier, {}},
                                                                      {Effect::Cursed, {"spawn"}},
                                                                      {Effect::Weed, {"spawn"}},
                                                                      {Effect::SpawnWeed, {"spawn"}},
                                                                      {Effect::Drunk, {"1"}},
                                                                      {Effect::Thorny, {"1"}},
                                                                      {Effect::Heavy, {"3"}},
                                                                      {Effect::Rabid, {"2", "1"}},
                                                                      {Effect::Hybrid, {"4", "2"}},
                                                                      {Effect::Blooming, {"4", "2"}},
                                                                      {Effect::ToxicBlast, {"1", "4"}}};
        Foe foe = Foe(enemyID, 3 + Below(6)).RollsFaces(AnyFaces()).RollsFaces(AnyFaces());
        foe.row.enemyEffects = {OneOf(passives), OneOf(passives)};
        return foe;
    }

    // Target, spell and die are drawn on every call, whichever case follows. Nine of the twelve
    // cases fall to the default, while the phase is finished about once in 60 calls (1/12 of 1/5).
    void MakeAnyMove() {
        const Target target = OneOf(Battle().GetAllTargets());
        const SpellID spell = OneOf(content.spells.spells).spellID;
        // Relies on the test giving the hero three dice.
        const int die = Below(3);
        switch (Below(12)) {
        case 0:
            if (Below(5) == 0)
                Phases().FinishPlayerPhase();
            break;
        case 1: Drop(die, {.rerollArea = true, .sacrificeArea = Below(8) == 0}); break;
        case 2:
            if (const auto command = std::make_shared<UseSpellCommand>(spell, target); command->CanBeExecuted())
                Phases().ExecuteCommand(command);
            break;
        default:
            Battle().BeginDrag(HeroDie(die));
            Battle().ShowTargetActionResult(target);
            Battle().Drop(HeroDie(die), DropHits::On(target));
        }
    }

    std::mt19937 chance{static_cast<unsigned>(GetParam())};
};

TEST_P(RecklessPlayerTest, BreaksNothingAndAlwaysGetsAnotherTurn) {
    HeroRow().heroHealth = 60;
    HeroRow().heroStamina = 30;
    for (int die = 0; die < 3; ++die)
        HeroDieWithFaces(AnyFaces());
    DefineEnemy(Foe("spawn", 5).RollsFaces(AnyFaces()));
    Encounter({AnyFoe("a"), AnyFoe("b")});
    Encounter({AnyFoe("c"), AnyFoe("d"), AnyFoe("e")});
    for (int face = 0; face < 500; ++face) {
        heroFaces.push_back(1 + Below(6));
        enemyFaces.push_back(1 + Below(6));
    }
    Begin();

    // At most 1500 steps of 0.1. A throw set to 0.3 or 0.6 is longer than a step, so moves can
    // come before it is over.
    for (int frame = 0; frame < 1500 && !Battle().HasResult(); ++frame) {
        throwSeconds = 0.3f * static_cast<float>(Below(3));
        MakeAnyMove();
        App().Step(0.1);
    }
    EndTurn();

    EXPECT_EQ(Lost(), !Hero().IsAlive());
    // Without a result some enemy must be left to fight: an empty field with no victory fails
    // here.
    EXPECT_TRUE(Battle().HasResult() || Enemies().IsAnyEnemyAlive());
    // The bound is 5 for each of the two encounters set up above.
    EXPECT_LE(Statistics().encounterExpGained, 2 * 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecklessPlayerTest, testing::Range(0, 16));

} // namespace
} // namespace Kestrun
