/*
 * Turns a `Move` into calls on the running battle and tells when the battle can take one. Moves
 * with a die share the controller's drag and drop and differ just in the area that is hit, while a
 * spell or the end of the phase is a direct call.
 */
#include "playtest/battles/Move.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"

namespace Playtest {

using namespace Kestrun;

namespace {

void DragAndDrop(GameplayDie& die, const DropHits& hits) {
    GameplayController::Instance()->BeginDrag(die);
    GameplayController::Instance()->Drop(die, hits);
}

} // namespace

bool IsPlayersMove() {
    const GameplayCore* core = GameplayCore::Instance();
    // The null test has to stay first: without a core the answer is false and nothing else is
    // asked.
    return core && core->CanRollDice() && !core->ArePlayerDiceAutoRolling() && core->CanExecuteCommand() &&
           !GameplayController::Instance()->ArePlayerDiceRerolling();
}

void MakeMoveDirectly(const Move& move) {
    switch (move.kind) {
    case Move::Kind::FinishTurn: GameplayCore::Instance()->FinishPlayerPhase(); break;
    case Move::Kind::UseDie: DragAndDrop(*move.die, DropHits::On(move.target)); break;
    case Move::Kind::Reroll: DragAndDrop(*move.die, {.rerollArea = true}); break;
    case Move::Kind::Sacrifice: DragAndDrop(*move.die, {.sacrificeArea = true}); break;
    case Move::Kind::CastSpell: GameplayController::Instance()->TryCastSpell(move.spell, move.target); break;
    }
}

} // namespace Playtest
