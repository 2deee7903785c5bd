#pragma once

#include "playtest/battles/Move.h"

namespace Playtest {

/// Plays like an attentive player who thinks one turn ahead and no further: it rerolls poor sides, shares its stamina
/// out among the dice, and prepares before it strikes. It knows only what the screen shows, and draws no random
/// numbers.
class SensiblePlayer {
public:
    /// Ask only when `IsPlayersMove`, and make the move before asking again.
    Move ChooseMove();
    /// For a battle in which a tutorial keeps the spell book locked.
    static Move ChooseMoveWithoutSpells();

private:
    int movesThisTurn = 0;
    int turn = 0;
};

} // namespace Playtest
