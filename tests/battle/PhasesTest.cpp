/*
 * Checks the order of a battle's phases and what may hold, shorten or break them. Building a
 * battle and running it are separate steps, so that listeners and an interceptor can be put in
 * place before the first phase. Time is then moved on by a set amount, until a condition holds, or
 * until everything has settled. The later tests stop or leave a battle in mid action and demand
 * that no flag, listener or command stays behind to disturb what follows.
 */
#include "battle/commands/GameplayCommand.h"
#include "battle/phases/EnemyActionsPhase.h"
#include "battle/phases/EnemyDiceRollPhase.h"
#include "battle/phases/PlayerActionsPhase.h"
#include "support/engine/ExpectedErrors.h"
#include "support/rules/BattleTest.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using Effect = EntityEffectType;
using testing::ElementsAre;

using Phase = GameplayPhaseType;

class PhasesTest : public BattleTest {
protected:
    // Needs a built battle and hears just the phases that start after the call. Called before
    // Settle it catches the preparation too; called later it leaves out what is past.
    void RecordPhases() {
        listeners += Phases().OnPhaseStarted.Subscribe([this] { phases.push_back(Phases().CurrentPhaseType()); });
    }

    std::vector<Phase> phases;
    Subscriptions listeners;
};

// Stops the player's phase at two points and notes which one it has reached. The phase goes on
// when the test sets the number back to 0.
struct Gate final : Tutorial::IActionsPhaseInterceptor {
    Routine InterceptStart() override { return HoldAt(1); }
    Routine InterceptActions() override { return HoldAt(2); }

    Routine HoldAt(int point) {
        holdingAt = point;
        co_await WaitWhile([this] { return holdingAt != 0; });
    }

    int holdingAt = 0;
};

TEST_F(PhasesTest, ATurnIsEnemyRollPlayerEnemiesAndTheFirstHasNoEnemyBanner) {
    Encounter({Foe("wolf", 10).Rolls(Side(Damage, 3))});
    BuildBattle();
    RecordPhases();
    Settle();
    EndTurn();

    EXPECT_THAT(phases,
                ElementsAre(Phase::GameplayPreparation, Phase::EncounterPreparation, Phase::EnemyDiceRoll,
                            Phase::PlayerActions, Phase::EnemyActions, Phase::EnemyDiceRoll, Phase::PlayerActions));
    // The enemies' first roll comes before any player turn and shows no banner, so the list opens
    // with the player's.
    EXPECT_THAT(recorded.banners, ElementsAre(BannerKind::PlayerTurn, BannerKind::EnemyTurn, BannerKind::PlayerTurn));
    EXPECT_EQ(Hero().Health(), 17);
    EXPECT_EQ(Statistics().battleTurnsCounter, 2);
}

TEST_F(PhasesTest, TheOpeningDialogueHoldsTheBattleBehindItsCover) {
    recorded.dialogueOpen = true;
    BuildBattle();
    App().RunFor(2);
    // Asked for while the dialogue is open, the end of the turn has no effect, and it is not
    // remembered either: once the battle starts, one turn is counted.
    Phases().FinishPlayerPhase();
    EXPECT_FALSE(recorded.revealed);
    EXPECT_TRUE(EnemyIDs().empty());

    recorded.dialogueOpen = false;
    Settle();
    EXPECT_TRUE(recorded.revealed);
    EXPECT_EQ(Statistics().battleTurnsCounter, 1);
}

TEST_F(PhasesTest, AnInterceptorHoldsTheTurnBeforeTheRollAndBeforeThePlayerActs) {
    const auto gate = std::make_shared<Gate>();
    BuildBattle();
    Phases().SetActionsPhaseInterceptor(gate);

    App().RunFor(5);
    // Reads the point reached and opens the gate in one step. At the first point no banner has
    // been shown.
    EXPECT_EQ(std::exchange(gate->holdingAt, 0), 1);
    EXPECT_TRUE(recorded.banners.empty());
    EXPECT_FALSE(Battle().CanDragDie(HeroDie(0)));

    App().RunFor(5);
    EXPECT_EQ(std::exchange(gate->holdingAt, 0), 2);
    // At the second point the dice have been thrown, but they cannot be dragged until the gate
    // opens again.
    EXPECT_TRUE(HeroDie(0).IsSelected());
    EXPECT_FALSE(Battle().CanDragDie(HeroDie(0)));

    Settle();
    EXPECT_TRUE(Battle().CanDragDie(HeroDie(0)));
}

TEST_F(PhasesTest, FinishingTheTurnWaitsForTheBlowThatIsOnItsWay) {
    HeroDice({Side(Damage, 4)});
    Encounter({Foe("wolf", 10).Rolls(Side(Damage, 3))});
    Begin();
    Enemy().AddShield(3);

    Drop(0, DropHits::On(Enemy()));
    EndTurn();

    // The 4 meets the 3 shield and costs 1 health. 9 instead of 6 shows that the shield still
    // stood when the blow landed.
    EXPECT_EQ(Enemy().Health(), 9);
    EXPECT_EQ(Hero().Health(), 17);
}

TEST_F(PhasesTest, ClearingAnEncounterCutsTheTurnShortAndCarriesTheHeroOver) {
    HeroDice({Side(Shield, 3), Side(Damage, 5)});
    Encounter({Foe("first", 5).Rolls(Side(Damage, 2))});
    Encounter({Foe("second", 5)});
    Begin();
    EndTurn();
    Use(0, Hero());
    Hero().DrainMana(2);
    int phaseEnds = 0;
    listeners += PlayerActionsPhase::OnPhaseEnd.Subscribe([&] { ++phaseEnds; });
    // Recording begins in the second turn, so the list holds what the kill brings about: straight
    // to the next encounter, with no enemy actions and no end of the player's phase.
    RecordPhases();

    Use(1, Enemy());

    EXPECT_THAT(phases, ElementsAre(Phase::EncounterPreparation, Phase::EnemyDiceRoll, Phase::PlayerActions));
    EXPECT_EQ(phaseEnds, 0);
    EXPECT_THAT(EnemyIDs(), ElementsAre("second"));
    EXPECT_TRUE(Battle().IsLastEncounter());
    // Health stays at 18 after the first turn's 2 damage, and the shield and the lowered mana stay
    // as they were. Stamina is filled up to 6 again after two dice.
    EXPECT_EQ(std::tuple(Hero().Health(), Hero().Shield(), Hero().Stamina(), Hero().CurrentMana()),
              std::tuple(18, 3, 6, 2));
}

TEST_F(PhasesTest, ABattleLeftInMidCommandLeavesNothingBehindForTheNext) {
    heroID = HeroID::sir_ralf;
    HeroDice({Side(Damage, 4)});
    Encounter({Foe("wolf", 10).Rolls(Side(Damage, 3)).Passive(Effect::Rabid, {"1", "1"})});
    Begin();
    Use(0, Enemy());
    Phases().FinishPlayerPhase();
    // Leaves the battle at its most awkward moment, while a command of the enemies' turn is still
    // running.
    PlayUntil([] { return Phases().IsCommandExecuting(); });
    int heard = 0;
    listeners += GameplayEvents::OnDieUsed.Subscribe([&](GameplayDie&) { ++heard; });

    Leave();
    // These events belong to the phase classes and not to one battle, so a listener left on them
    // would be called by the next battle.
    EXPECT_FALSE(EnemyDiceRollPhase::OnPhaseStart.HasListeners());
    EXPECT_FALSE(PlayerActionsPhase::OnPhaseStart.HasListeners());
    EXPECT_FALSE(PlayerActionsPhase::OnPhaseEnd.HasListeners());
    EXPECT_FALSE(EnemyActionsPhase::OnPhaseEnd.HasListeners());

    Begin();
    Use(0, Enemy());
    EXPECT_EQ(Enemy().Health(), 6);
    // What was subscribed before leaving hears nothing from the old command, nor from the die used
    // in the new battle.
    EXPECT_EQ(heard, 0);
}

TEST_F(PhasesTest, ARollOfATurnThatIsStoppedInMidThrowLeavesNoFlagUp) {
    HeroDice({Side(Damage, 4)});
    Encounter({Foe("wolf", 10).Rolls(Side(Damage, 3))});
    Begin();
    throwSeconds = 1;
    Phases().FinishPlayerPhase();

    PlayUntil([] { return Phases().AreEnemyDiceRolling(); });
    Phases().StopAllRoutines();
    EXPECT_FALSE(Phases().AreEnemyDiceRolling());

    // The stop has also ended the routine that leads from phase to phase, so the player's phase
    // must be started by hand to test its roll.
    Phases().ForceStartPlayerPhase();
    PlayUntil([] { return Phases().ArePlayerDiceAutoRolling(); });
    Phases().StopAllRoutines();
    EXPECT_FALSE(Phases().ArePlayerDiceAutoRolling());
}

// Fails a frame after its start, when the command already counts as running, and not in the call
// that starts it.
struct FaultyCommand final : GameplayCommand {
    Routine ExecutionRoutine() override {
        co_await NextFrame();
        throw std::runtime_error("faulty command");
    }
};

TEST_F(PhasesTest, ACommandThatFailsHalfWayHoldsUpNoCommandAfterIt) {
    HeroDice({Side(Damage, 4)});
    Begin();
    {
        // The error is expected within this block alone. The wait must be inside it, because the
        // command throws a frame later.
        const ExpectedErrors errors("faulty command");
        Phases().ExecuteCommand(std::make_shared<FaultyCommand>());
        // Commands are allowed again although the faulty one never reached its end.
        PlayUntil([] { return Phases().CanExecuteCommand(); });
    }
    Use(0, Enemy());
    EXPECT_EQ(Enemy().Health(), 96);
}

} // namespace
} // namespace Kestrun
