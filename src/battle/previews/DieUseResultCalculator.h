#pragma once

#include "battle/previews/ActionResult.h"

/// Works out previews of dice.
namespace Kestrun::Gameplay::DieUseResultCalculator {

/// Empty for an action on a die, and for one whose source has fallen, is stunned or has the die shackled.
ActionResult CalculateDieActionResult(const DieAction& action);
/// The cost of the use, and all its actions.
ActionResult CalculateCommandResult(const UseDieCommand& command);

} // namespace Kestrun::Gameplay::DieUseResultCalculator
