/*
 * Drives the running game by touch and checks how a battle flows: its encounters, turns, buttons
 * and banners, and leaving it midway. The tests act through the driver and wait for a named state
 * before the next step, since rolls, deaths and new encounters take time to play out. Some reach
 * into the battle directly, to kill an enemy or drain stamina, where playing up to that point
 * would be slow or left to chance.
 */
#include "BattleScreenTest.h"
#include "battle/GameplayCore.h"
#include "battle/presentation/BattlePresentation.h"
#include "core/SceneManagerHelper.h"
#include "data/campaign/BattleManager.h"
#include "playtest/battles/SensiblePlayer.h"

#include <fmt/format.h>

namespace Kestrun {
namespace {

using BattleScene = BattleScreenTest;

TEST_F(BattleScene, AWholeBattleIsPlayedByTouchAndEndsInTheMenu) {
    game.StartBattle({});
    EXPECT_FALSE(game.Sees("EncounterNumber"));
    EXPECT_EQ(game.VisibleFaults(), std::vector<std::string>());

    game.PlayMoves(200);

    game.ReachMenu();
    // Reaching the menu is not proof enough, as a battle can also be left. A finished one leaves a
    // result behind and opens level 2.
    EXPECT_TRUE(BattleManager::Instance()->LastGameResultData());
    EXPECT_EQ(BattleManager::Instance()->GetHighestLevelUnlocked(0), 2);
}

TEST_F(BattleScene, TheCounterNamesEachEncounterOfALevelThatHasSeveral) {
    game.EnterBattle({.level = 12});
    game.AwaitPlayersMove();
    const int count = Battle().EncountersCount();
    // Stops here if the level has a single encounter, because the wait for a second one below
    // could not succeed.
    ASSERT_GT(count, 1);
    EXPECT_EQ(game.TextOf("EncounterNumber"), fmt::format("1 / {}", count));

    // Walks over a copy, because Kill makes the controller check its enemies, which can change the
    // list during the loop.
    for (const auto& enemy : std::vector(Enemies().EnemyList())) {
        if (enemy && enemy->IsAlive())
            Kill(*enemy);
    }
    game.Until("the next encounter", [] { return Enemies().IsAnyEnemyAlive(); });
    game.AwaitPlayersMove();
    EXPECT_EQ(game.TextOf("EncounterNumber"), fmt::format("2 / {}", count));
}

TEST_F(BattleScene, CanBeLeftAtAnyMoment) {
    // Looked up anew at each call, since every pass of the loop below plays in a new battle with
    // its own controller.
    const auto dice = [] { return Battle().heroDiceController; };
    const std::vector<std::pair<std::string, std::function<void()>>> moments{
        {"behind the black screen", [] {}},
        {"in a roll",
         [&] {
             game.Until("a roll", [&] { return dice()->AreDiceRolling(); });
             game.Wait(0.3);
         }},
        {"in a drag",
         [&] {
             game.AwaitPlayersMove();
             game.Press(HeroDie(0).GetNode());
             // The finger stays down here; the loop lifts it after the menu has begun to load.
             game.MoveTo("EnemyCard");
         }},
        {"in a reroll",
         [&] {
             game.AwaitPlayersMove();
             game.MakeMove({.kind = Playtest::Move::Kind::Reroll, .die = HeroDie(0), .target = {}});
             game.Wait(0.4);
         }},
        {"in an enemy's command",
         [&] {
             game.AwaitPlayersMove();
             game.MakeMove({});
             game.Until("a command", [] { return GameplayCore::Instance()->IsCommandExecuting(); });
         }},
        {"in a death",
         [&] {
             game.AwaitPlayersMove();
             Kill(Enemy(0));
             game.Wait(0.3);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        game.EnterBattle({.level = 12});
        reach();
        SceneManagerHelper::LoadMenu();
        game.Wait(0.1);
        if (moment == "in a drag")
            game.Release();
        // Gives delayed steps of the abandoned battle time to run, so that one which still reaches
        // for it shows up here and not in a later pass.
        game.Wait(2.0);
        EXPECT_FALSE(GameplayController::Instance());
    }

    game.StartBattle({.level = 12});
    // The die is still held when the game restarts, so the restart has to cope with an unfinished
    // drag.
    game.Press(HeroDie(0).GetNode());
    game.MoveTo("HeroCard");
    game.Restart();
}

TEST_F(BattleScene, EndingTheTurnAsksOnlyWhileADieCouldStillRestoreStamina) {
    Face({"barrow_rat"});
    game.Tap("EndTurn");
    EXPECT_FALSE(GameplayCore::Instance()->CanRollDice());
    EXPECT_FALSE(game.Sees("EndTurn") || game.Sees("Spells"));

    game.AwaitPlayersMove();
    // At full stamina the turn ended above without a question. With one point missing, a die could
    // still restore it, so now the window appears.
    Battle().Hero().DrainStamina(1);
    game.Tap("EndTurn");
    game.TapWhenReady("Cancel");
    game.UntilGone("ConfirmationWindow");
    // Cancel has to leave the turn as it was, with the dice still free to roll.
    EXPECT_TRUE(GameplayCore::Instance()->CanRollDice());

    game.TapWhenReady("EndTurn");
    game.TapWhenReady("Confirm");
    EXPECT_FALSE(GameplayCore::Instance()->CanRollDice());
}

TEST_F(BattleScene, TheButtonsLeaveWithTheTurnHoweverItEnds) {
    Face({"barrow_rat"});
    game.Drag(HeroDie(0).GetNode(), "RerollArea");
    // The turn ends while the die is still rolling. The end of that reroll must not bring the
    // button back.
    game.Tap("EndTurn");
    game.Until("the reroll's end", [] { return !Battle().ArePlayerDiceRerolling(); });
    EXPECT_FALSE(game.Sees("EndTurn"));

    game.AwaitPlayersMove();
    Kill(Enemy(0));
    game.Until("the next encounter", [] { return Enemies().IsAnyEnemyAlive(); });
    EXPECT_FALSE(game.Sees("EndTurn") || game.Sees("BottomPanel/Spells"));
    game.AwaitPlayersMove();
    EXPECT_TRUE(game.Sees("EndTurn"));
}

TEST_F(BattleScene, WhatIsDisabledStaysHiddenAfterTheRoll) {
    game.EnterBattle({});
    // Switched off before the first roll is over, because it is the end of the roll that shows the
    // controls.
    Battle().DisableSpells();
    Battle().DisableStamina();
    game.AwaitPlayersMove();

    // Shows that the controls have appeared at all; otherwise the checks below would pass on an
    // empty screen.
    EXPECT_TRUE(game.Sees("EndTurn"));
    for (const char* name : {"Spells", "Mana", "StaminaBall", "SacrificeArea"})
        EXPECT_FALSE(game.Sees(name)) << name;
}

TEST_F(BattleScene, ANewBannerIsNotCutShortByTheOneBefore) {
    Face({"barrow_rat"});
    BattlePresentation::View().Banner(BannerKind::EnemyTurn);
    game.Wait(1.6);
    BattlePresentation::View().Banner(BannerKind::PlayerTurn);
    // 3.0 s after the first banner began and 1.4 s after the second. A hide left over from the
    // first would have fallen within this wait; the second is due to go between 1.4 and 1.9 s
    // after its own start.
    game.Wait(1.4);
    EXPECT_TRUE(game.Sees("TurnBanner"));
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("TurnBanner"));
}

} // namespace
} // namespace Kestrun
