#pragma once

#include "playtest/battles/Move.h"

namespace Playtest {

/// Plays like an attentive beginner: it reads the previews, takes the best move on offer and plans nothing ahead. It
/// knows only what the screen shows, and draws no random numbers.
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
