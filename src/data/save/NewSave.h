#pragma once

#include "data/save/GameDataSO.h"

namespace Kestrun {

/// The document of a player who has just installed the game, from the content's starting values.
GameDataSO BuildNewSave();

} // namespace Kestrun
