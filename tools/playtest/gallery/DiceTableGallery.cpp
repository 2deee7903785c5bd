/*
 * Stages the battle table while dice are thrown, lie with crowded faces or are dragged. The
 * stagings enter one of two fixed battles, then work on the live dice controllers or through the
 * player's gestures. Throws are timed from the instant the dice start to roll.
 */
#include "battle/GameplayController.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle_view/dice/DropAreas.h"
#include "playtest/gallery/Gallery.h"

namespace Playtest {

using namespace Kestrun;

namespace {

const Driver::Battle Forest{.world = 0, .level = 12};
const Driver::Battle Forge{.world = 1, .level = 8, .hero = HeroID::vizago, .dice = {301, 401}};

// Valid only once a battle has been entered, as the instance is dereferenced unchecked.
GameplayController& Battle() {
    return *GameplayController::Instance();
}

// Waiting for the roll first makes the seconds count from the throw itself, however long the
// battle took to load.
void IntoThrow(Driver& game, const GameplayDiceController& dice, double seconds) {
    game.Until("the throw", [&dice] { return dice.AreDiceRolling(); });
    game.Wait(seconds);
}

} // namespace

void DefineDiceTableGallery(Gallery& gallery) {
    gallery.AddMoment("table-hero-throw", [](Driver& game) {
        game.EnterBattle(Forest);
        IntoThrow(game, *Battle().heroDiceController, 0.75);
    });
    gallery.AddMoment("table-enemy-throw", [](Driver& game) {
        game.EnterBattle(Forge);
        IntoThrow(game, *Battle().enemyDiceController, 0.9);
    });
    gallery.Add("table-busy-faces", [](Driver& game) {
        game.StartBattle(Forge);
        // The indexes below go up to 2, so the hero needs at least three dice on the table.
        const GameplayDice& dice = Battle().heroDiceController->DiceList();
        dice[0]->RolledSide().SetActionType(DieActionNumber::First, DieActionType::Heal);
        dice[0]->RolledSide().SetActionType(DieActionNumber::Second, DieActionType::Cleanse);
        for (const auto keyword : {DieActionKeyword::Keen, DieActionKeyword::Flurry})
            dice[1]->AddTemporaryKeyword(keyword);
        Battle().Highlight({*dice[2], *Battle().enemyDiceController->DiceList().front()});
    });
    gallery.AddMoment("table-drag", [](Driver& game) {
        game.StartBattle(Forge);
        game.Drag("HeroDie1", DropTags::Sacrifice);
        game.Wait(1.5);
        // Pressed and moved but not released, so the die is still in hand when the picture is
        // taken.
        game.Press("HeroDie2");
        game.MoveTo("Arena", 0.15);
    });
}

} // namespace Playtest
