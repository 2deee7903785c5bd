#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

/// Who holds dice, and hears from their views what the pointer does to them.
class IDieOwner {
public:
    virtual ~IDieOwner() = default;

    virtual const GameplayDice& AssignedDice() const = 0;
    virtual void AssignDie(GameplayDie& die) = 0;

    virtual void DieClicked(GameplayDie&) {}
    virtual void DieHeld(GameplayDie&) {}
    virtual void DieHeldExit(GameplayDie&) {}
    virtual void DieEnter(GameplayDie&) {}
    virtual void DieExit(GameplayDie&) {}
    virtual void DieDragStarted(GameplayDie&) {}
    virtual void DieDragged(GameplayDie&) {}
    virtual void DieDragEnded(GameplayDie&, const DropHits&) {}
};

} // namespace Kestrun::Gameplay
