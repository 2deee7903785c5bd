#pragma once

#include "playtest/battles/Outing.h"

namespace Playtest {

// Both rewrite the save, so that nothing that a battle reads is left of what it held before.

/// Any level, with any hero, dice and spells at any stage of their growth.
Outing SetUpAnyBattle();

/// The level, with no spells and with any hero and dice as strong as a player's usually are at the stage `parStage`.
/// `HeroID::None` leaves the hero to chance.
Outing SetUpBattleAtPar(const Level& level, Content::HeroID hero, int parStage);

} // namespace Playtest
