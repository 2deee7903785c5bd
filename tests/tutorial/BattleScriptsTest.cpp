/*
 * Plays battle tutorials through a Driver that sees and touches the game as a player would, and
 * checks that hints, pointing hand and battle agree. Begin reaches the menu, arranges for the
 * script to start when gameplay is ready, and enters the battle. From there a test moves on either
 * to a named hint with FollowTo or cue by cue with AwaitCue and Follow, then inspects the battle.
 * The parameterized tests run the same checks over several scripts, with wrong touches between the
 * cues.
 */
#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/hero/HeroEntity.h"
#include "battle/phases/PlayerActionsPhase.h"
#include "core/GameEvents.h"
#include "core/ITutorialStatus.h"
#include "data/campaign/BattleManager.h"
#include "data/spells/SpellManager.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "localization/LocalizationManager.h"
#include "playtest/driver/Driver.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/battle/BattleParts.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "tutorial/battle/scripts/EqStaminaBattleTutorialSequence.h"
#include "tutorial/battle/scripts/FirstBattleTutorialSequence.h"
#include "tutorial/battle/scripts/MonolithBattleTutorial.h"
#include "tutorial/battle/scripts/SpellsBattleTutorialSequence.h"
#include "tutorial/battle/steps/ExplanationSteps.h"
#include "tutorial/battle/steps/MoveSteps.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/TutorialHintWindow.h"

#include <gmock/gmock.h>

namespace Kestrun::Tutorial {
namespace {

using namespace BattleParts;
using namespace TutorialConst;
using Playtest::Driver;
using Cue = Driver::Cue;

/// One script on the shipped content, without the menu tutorial that leads to it.
class BattleScriptTest : public testing::Test, Tracked, ITutorialStatus {
protected:
    void Begin(std::shared_ptr<TutorialStep> given, int level, std::vector<int> dice) {
        script = std::move(given);
        // Both this listener and the subscription below must be in place before the battle is
        // entered, or a quick script could start or finish unnoticed.
        script->OnCompleted.AddListener([this] { completed = true; });
        game.ReachMenu();
        Register({*this, *this});
        started = GameEvents::OnGameplayReady.Subscribe([this] { script->Start(); });
        game.EnterBattle({.level = level, .dice = std::move(dice)});
    }

    // Empty while no hint is visible, so that conditions can ask at any moment.
    std::string Hint() const { return game.Sees("HintText") ? game.TextOf("HintText") : ""; }

    /// Plays on to the cue that comes with this hint.
    void FollowTo(const std::string& textID) const {
        // The translation carries markup that the shown text lacks, so it is stripped before the
        // two are compared.
        game.FollowTutorials([&] { return Hint() == StripRichText(Translate(textID)); });
    }

    static bool WasWon() { return BattleManager::Instance()->LastGameResultData()->GameResult() == GameResult::Win; }

    Driver game;
    bool completed = false;

private:
    bool Finished() const override { return completed; }
    // True from the beginning, even before the script starts, until the script reports its
    // completion.
    bool InProgress() const override { return !completed; }
    bool SpellsUnlocked() const override { return true; }

    std::shared_ptr<TutorialStep> script;
    // Declared after the script and so released before it, which ends the subscription while the
    // script still exists.
    Subscription started;
};

TEST_F(BattleScriptTest, TheHandStartsOnItsDieHoweverSlowTheFrames) {
    Begin(Step<FirstBattleTutorialSequence>(), 1, {YellowDieID});
    FollowTo("tutorial_combat_05_b");
    game.Follow(Cue::Tap);
    // The longest step the game allows makes each frame as coarse as it gets. The limit of 200
    // frames keeps a hand that never appears from hanging the test.
    for (int frame = 0; frame < 200 && !Controls().CurrentSlide(); ++frame)
        Driver::App().Step(Time::LongestStep);
    game.Wait(1);
    // After another second of play the slide must still begin within 5 units of where the die now
    // lies, and not where it lay when the hint came.
    EXPECT_LT(glm::distance(Controls().CurrentSlide().value().from, GetDie(YellowDieID).GetNode().Position()), 5.f);
}

struct Lesson {
    const char* name;
    // A function and not a finished step, because the parameters are made once for the whole suite
    // while every test needs a fresh script.
    std::shared_ptr<TutorialStep> (*script)();
    int level;
    std::vector<int> dice;
    /// How many things the player is asked to do.
    int cues;
};

// GoogleTest finds this overload by its name. PrintToStringParamName also builds the test names
// from it, so a lesson's name may hold only letters, digits and underscores.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

// These are the dice given to the battle beyond the one the hero brings: with this list the tests
// use the purple die as well as the yellow one.
const std::vector<int> TwoDice{YellowDieID};
const std::vector<int> ThreeDice{BitingShieldID, BlueDieID};

class EveryScriptTest : public BattleScriptTest, public testing::WithParamInterface<Lesson> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam already works
    // here. Each test body begins with the battle entered.
    EveryScriptTest() { Begin(GetParam().script(), GetParam().level, GetParam().dice); }

    /// Everything that the player could try in place of what is asked.
    void Misbehave(Cue cue) const {
        game.Back();
        game.Tap("Pause");
        // When the cue asks for a tap, a usable button may be the very thing asked for, so it is
        // left out. In all other cases both are tapped, by position, whether they are usable or
        // not.
        for (const auto& button : {Controls().spellsBtn, Controls().nextTurnBtn}) {
            if (cue != Cue::Tap || !button->Interactable())
                game.Tap(button->GetNode().WorldRect().Centre());
        }

        const auto slide = Controls().CurrentSlide();
        // Every die is dragged to every target except where that would be the move the hand shows:
        // a start within 1 unit of the die and an end inside the target. That move would carry the
        // script forward.
        for (const Node* place : {&HeroView(), &EnemyView(), &*Controls().rerollArea, &*Controls().sacrificeArea}) {
            const Rect target = place->WorldRect();
            for (const auto& die : HeroDice().DiceList()) {
                const Vec2 from = die->GetNode().Position();
                if (!slide || glm::distance(slide->from, from) > 1.f || !target.Contains(slide->to))
                    game.Drag(from, target.Centre(), 0.05);
                // A touch may open a window, which would then catch the touches that follow.
                CloseWhatOpened();
            }
        }
        for (const Node* thing : {&HeroDice().DiceList().front()->GetNode(), &EnemyView(), &game.Get("Glossary")}) {
            game.Tap(thing->Position());
            CloseWhatOpened();
        }
    }

    void CloseWhatOpened() const {
        const Window* window = WindowManager::Instance()->CurrentActiveWindow();
        // The hint belongs to the script and must survive. Any other window was opened by a wrong
        // touch and is closed, with a moment for it to go.
        if (window && !dynamic_cast<const TutorialHintWindow*>(window)) {
            game.Back();
            game.Wait(0.3);
        }
    }
};

TEST_P(EveryScriptTest, WrongTouchesChangeNothingAndTheHandLeadsToTheEnd) {
    int asked = 0;
    for (Cue cue = game.AwaitCue(); cue != Cue::None; cue = game.AwaitCue()) {
        // Free moves and dialogue are followed but neither counted nor disturbed, so only what a
        // script explicitly asks for adds to the number in the lesson.
        if (cue != Cue::FreeMove && cue != Cue::Dialogue) {
            const std::string hint = Hint();
            SCOPED_TRACE(testing::Message() << "Cue " << ++asked << ": " << hint);
            EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
            // The wrong touches must not use up a die, and this count would show it.
            const std::size_t usable = UsableDice().size();
            // Once the battle is decided there is no move left to spoil, and wrong touches are
            // left out.
            if (!Battle().HasResult())
                Misbehave(cue);
            // These three stop the test at once, since following a cue that has changed would only
            // produce misleading failures later.
            ASSERT_EQ(game.AwaitCue(), cue);
            ASSERT_EQ(Hint(), hint);
            ASSERT_EQ(UsableDice().size(), usable);
        }
        game.Follow(cue);
    }
    // Guards against a script that ends too early, or that reaches its end with a request missing
    // or added.
    EXPECT_EQ(asked, GetParam().cues);
    EXPECT_TRUE(completed);
}

INSTANTIATE_TEST_SUITE_P(, EveryScriptTest,
                         testing::Values(Lesson{"First", Step<FirstBattleTutorialSequence>, 1, TwoDice, 6},
                                         Lesson{"Spells", Step<SpellsBattleTutorialSequence>, 3, TwoDice, 2},
                                         Lesson{"Stamina", Step<EqStaminaBattleTutorialSequence>, 5, ThreeDice, 5},
                                         Lesson{"Monolith", Step<MonolithBattleTutorial>, 1, ThreeDice, 13}),
                         testing::PrintToStringParamName());

// A class of its own, so that it can be given only the scripts it suits. Their lessons leave out
// the number of cues, which this test does not read.
class ScriptedFirstTurnTest : public EveryScriptTest {};

TEST_P(ScriptedFirstTurnTest, CannotBeEndedWhileTheDiceAreGathered) {
    game.SkipDialogue();
    game.Until("the button", [] { return Controls().nextTurnBtn->GetNode().IsActiveSelf(); });
    // Tapped by position, which works even on a button that should not respond. The hint and the
    // roll still being available afterwards show that the turn did not end.
    game.Tap(Controls().nextPhaseBtn->WorldRect().Centre());
    FollowTo("tutorial_combat_02_b");
    EXPECT_TRUE(GameplayCore::Instance()->CanRollDice());
}

INSTANTIATE_TEST_SUITE_P(, ScriptedFirstTurnTest,
                         testing::Values(Lesson{"First", Step<FirstBattleTutorialSequence>, 1, TwoDice},
                                         Lesson{"Monolith", Step<MonolithBattleTutorial>, 1, ThreeDice}),
                         testing::PrintToStringParamName());

TEST_F(BattleScriptTest, TheFirstBattlesHintsAreTrue) {
    Begin(Step<FirstBattleTutorialSequence>(), 1, TwoDice);
    FollowTo("tutorial_combat_02_b");
    // From here on, each hint's claim is compared with the state of the battle at the moment the
    // hint is shown.
    EXPECT_GT(Battle().Hero().IncomingDamage(), 0);
    FollowTo("tutorial_combat_06_b");
    EXPECT_FALSE(GetDie(YellowDieID).HasAction(DieActionNumber::First)) << "It is called blank";
    FollowTo("tutorial_combat_07_b");
    game.Follow(Cue::Confirm);
    for (const int die : {PurpleDieID, YellowDieID}) {
        // The player's move is awaited before each drag, because the first attack has to finish
        // before the second die can be used.
        game.AwaitPlayersMove();
        game.Drag(GetDie(die).GetNode(), EnemyView());
    }
    game.FollowTutorials();
    EXPECT_TRUE(WasWon()) << "Both dice are said to finish the enemy off";
}

TEST_F(BattleScriptTest, TheHandGivesWayToAnyWindowButTheHint) {
    Begin(Step<FirstBattleTutorialSequence>(), 1, TwoDice);
    FollowTo("tutorial_combat_03_b");
    game.Tap("Glossary");
    game.UntilGone("SlidingHand/Glove", 1.0);
    game.Back();
    game.Wait(0.5);
    EXPECT_TRUE(game.Sees("SlidingHand/Glove"));
}

/// Leaves the player alone.
class FreeBattle final : public BattleTutorialSequence {
    // The script asks nothing and lasts until the battle ends, so that tests can start single
    // steps by hand in an otherwise ordinary battle.
    StepList CreateSteps() override { return {Step<WaitForEndOfBattle>()}; }
};

TEST_F(BattleScriptTest, AUseOfADieWithoutAHintClosesTheTopmostWindowIfThereIsOne) {
    Begin(Step<FreeBattle>(), 1, TwoDice);
    game.AwaitPlayersMove();
    const auto useDie = [] {
        auto step = std::make_unique<UseDieStep>(PurpleDieID, []() -> Node& { return HeroView(); }, "", HintOptions{});
        step->Start();
        return step;
    };
    // First with no window open: there is nothing to close, and the hand must show its slide at
    // once.
    auto step = useDie();
    EXPECT_EQ(WindowManager::Instance()->CurrentActiveWindow(), nullptr);
    EXPECT_TRUE(Controls().CurrentSlide());

    game.Tap("Glossary");
    game.Wait(0.5);
    ASSERT_NE(WindowManager::Instance()->CurrentActiveWindow(), nullptr);
    // The right side runs first, so the new step starts while the old one still exists. Only then
    // does the assignment destroy the old step.
    step = useDie();
    game.Wait(0.5);
    EXPECT_EQ(WindowManager::Instance()->CurrentActiveWindow(), nullptr);
}

TEST_F(BattleScriptTest, TheEndOfATurnClosesTheTopmostWindow) {
    Begin(Step<FreeBattle>(), 1, TwoDice);
    game.AwaitPlayersMove();
    const auto openWindows = [] { return WindowManager::Instance()->ActiveWindows().size(); };
    const auto step = Step<EndTurnStep>();
    step->Start();
    game.Wait(0.5);
    ASSERT_EQ(openWindows(), 1U) << "its hint";
    WindowController::Instance()->Show_GlossaryWindow();
    game.Wait(0.5);
    ASSERT_EQ(openWindows(), 2U);

    // Raised by hand while the glossary lies over the hint. The step closes one window, the
    // topmost, so the glossary goes and the hint stays.
    PlayerActionsPhase::OnPhaseEnd.Raise();
    game.Wait(0.5);
    ASSERT_EQ(openWindows(), 1U);
    EXPECT_NE(dynamic_cast<TutorialHintWindow*>(WindowManager::Instance()->CurrentActiveWindow()), nullptr)
        << "The step expects its hint on top, and closes whatever is there";
    EXPECT_FALSE(Controls().pointingHand->IsActiveSelf());
}

TEST_F(BattleScriptTest, ALostBattleCompletesItsScript) {
    Begin(Step<FirstBattleTutorialSequence>(), 1, TwoDice);
    FollowTo("tutorial_combat_07_b");
    game.Follow(Cue::Confirm);
    // The script stands in the middle of its steps here, and has to finish without the rest of
    // them being played.
    Battle().DebugForceLose();
    game.Until("the script's end", [this] { return completed; });
}

TEST_F(BattleScriptTest, ShatterIsSuppliedAndBreaksTheShield) {
    Begin(Step<SpellsBattleTutorialSequence>(), 3, TwoDice);
    Spell& shatter = *SpellManager::Instance()->GetSpell(SpellID::Shatter);
    // Uses up every charge, since the call returns false once none is left. The single charge
    // found later can then only have come from the script.
    while (shatter.TryToUseCharge()) {
    }
    FollowTo("tutorial_combat_10_b");
    EXPECT_EQ(shatter.Charges(), 1);
    EXPECT_GT(FirstEnemy().Shield(), 0);
    game.Follow(Cue::Drag);
    // Waiting for the next cue gives the spell time to take effect before the shield is read.
    EXPECT_EQ(game.AwaitCue(), Cue::FreeMove);
    EXPECT_EQ(FirstEnemy().Shield(), 0);
}

TEST_F(BattleScriptTest, TheDieThatIsSacrificedCouldNotHaveBeenPaidFor) {
    Begin(Step<EqStaminaBattleTutorialSequence>(), 5, ThreeDice);
    FollowTo("tutorial_combat_13_b");
    // Read before the sacrifice, to show two things: the die costs more than this, and the
    // sacrifice then raises it.
    const int stamina = Battle().Hero().Stamina();
    EXPECT_LT(stamina, GetDie(BlueDieID).RolledSide().StaminaCost());
    FollowTo("tutorial_combat_14_b");
    EXPECT_GT(Battle().Hero().Stamina(), stamina);
    EXPECT_TRUE(Battle().RerollsEnabled() && Battle().SacrificingEnabled());

    game.Follow(Cue::Confirm);
    game.UntilGone("HintText", 1.0);
    EXPECT_TRUE(Controls().nextTurnBtn->Interactable()) << "The last words let the player go";
}

TEST_F(BattleScriptTest, TheMonolithsLastMoveWinsAndOnlyItsFarewellLeavesTheBattle) {
    Begin(Step<MonolithBattleTutorial>(), 1, ThreeDice);
    FollowTo("tutorial_combat_12");
    // Four seconds without a touch: the battle must stay open for as long as the farewell is not
    // confirmed.
    game.Wait(4);
    ASSERT_TRUE(GameplayController::HasInstance());
    EXPECT_TRUE(WasWon());
}

/// The steps that none of the shipped scripts lists.
class SpareSteps final : public BattleTutorialSequence {
    StepList CreateSteps() override {
        return {SetUpFakeThrowForPlayer({1, 1}),
                Step<LockSettingButtonStep>(),
                Step<TurnsExplanationStep>(interceptor),
                Step<WaitForPlayerActionsStep>(interceptor),
                Step<ShowWallDescriptionStep>(),
                Step<WaitForOneDieLeft>(),
                Step<SpellUsedStep>()};
    }
};

TEST_F(BattleScriptTest, SpareStepsHoldTheTurnAndWaitForAHeldDieAndForTheLastOne) {
    Begin(Step<SpareSteps>(), 3, TwoDice);
    FollowTo("tutorial_combat_01_b");
    // Long enough for the turn button to appear if the explanation did not hold the turn back.
    game.Wait(3);
    EXPECT_FALSE(game.Sees("EndTurn")) << "The hero has rolled";
    game.Follow(Cue::Confirm);

    game.AwaitPlayersMove();
    // Holding the hero's die alone does not unlock it. The enemy's die is held as well before the
    // drag is tried.
    game.Hold(GetDie(PurpleDieID).GetNode());
    EXPECT_FALSE(GetDie(PurpleDieID).IsInteractable());
    game.Hold(EnemyDieView());
    game.Drag(GetDie(PurpleDieID).GetNode(), EnemyView());
    FollowTo("tutorial_combat_11_b");
    const BattleTutorialController& controls = Controls();
    EXPECT_EQ(controls.pointingHand->Position(), controls.manaPanel->WorldRect().Centre() + Vec2(-50.f, -250.f));
    // The yellow die stays locked while this explanation is open, and confirming it gives the die
    // back.
    EXPECT_FALSE(GetDie(YellowDieID).IsInteractable());
    game.Follow(Cue::Confirm);
    EXPECT_TRUE(GetDie(YellowDieID).IsInteractable());
    // The purple die has been used and the yellow one is left, which is what WaitForOneDieLeft
    // needs, so the script can run to its end.
    EXPECT_TRUE(completed);
}

} // namespace
} // namespace Kestrun::Tutorial
