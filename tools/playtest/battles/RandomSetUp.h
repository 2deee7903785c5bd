#pragma once

#include <string>

namespace Playtest {

/// Rewrites the save so that a random level is selected, with a random hero, dice and spells at a random stage of
/// their growth. Nothing that a battle reads is left of what the save held before. Returns the choice in words.
std::string SelectRandomBattle();

} // namespace Playtest
