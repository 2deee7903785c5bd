/*
 * Carries out the battle's orders for one side's dice: it looks up the view of each die for size
 * and homing, and leaves movement to the roller. Grabs and throws are routines that the battle can
 * wait for.
 */
#pragma once

#include "battle/presentation/IDiceTable.h"
#include "battle_view/dice/roller/PhysicalDiceRoller.h"

namespace Kestrun::Gameplay {

class GameplayDieView;

/// Gives the dice of one side bodies and faces, and throws them with its roller.
class DiceTable final : public Component, public IDiceTable {
public:
    Ref<FakeDiceRoller::PhysicalDiceRoller> roller;
    // Its size, measured in die edges, sets the roller's bounds: a layer ten edges wide gives a
    // half width of 5.
    Ref<Node> diceLayer;
    /// Builds on the die's own node.
    Template<GameplayDieView> dieTemplate;

    void Add(GameplayDie& die) override;
    void Remove(GameplayDie& die) override;
    int TopFace(const GameplayDie& die) override;
    bool IsMoving(const GameplayDie& die) const override;
    float DistanceFromTable(const GameplayDie& die) const override;

    Routine Grab(GameplayDice dice) override;
    Routine PrepareThrow(GameplayDice dice, bool isReroll) override;
    Routine Throw(GameplayDice dice, bool isReroll, std::vector<int> forcedSides) override;
    void Skip() override { roller->Skip(); }

    Routine ReturnHome(Ref<GameplayDie> die) override;
    void ReturnHomeAtOnce(GameplayDie& die) override;
    void RestartPosition(GameplayDie& die) override;
    void RestoreSize(GameplayDie& die) override;

private:
    // Ends a running roll before the roller gets new bodies. A null die is passed on as null, so
    // the others keep their positions.
    void HandToRoller(const GameplayDice& dice);
    void FitRollerToTable();

    RoutineHandle grab;
    // Raised before use, so the first die's name ends in 1.
    int diceMade = 0;
};

} // namespace Kestrun::Gameplay
