#pragma once

namespace Playtest {

/// Throws a `Failure` unless the running battle is as it has to be whenever it waits for the player.
void CheckBattleInvariants();

} // namespace Playtest
