#pragma once

#include "battle/targets/Target.h"
#include "content/enums/SpellID.h"

namespace Playtest {

/// One thing that a player can do in a battle, whatever the way in which it is then done.
struct Move {
    enum class Kind { FinishTurn, UseDie, Reroll, Sacrifice, CastSpell };

    Kind kind = Kind::FinishTurn;
    Engine::Ref<Kestrun::GameplayDie> die;
    Content::SpellID spell = Content::SpellID::None;
    /// Of a die that is used, or of a spell.
    Kestrun::Target target;
};

/// Whether the running battle is at rest and waits for the player.
bool IsPlayersMove();

/// Makes the move through the battle's controller, with no view in between.
void MakeMoveDirectly(const Move& move);

} // namespace Playtest
