#pragma once

#include "content/ContentDice.h"
#include "content/remote/RemoteRecords.h"

/// Remote configuration's changes to a die. They are made to the die's own copy of its row, never to the table.
namespace Kestrun::DieOverrides {

/// The multipliers come first; a price that is given outright is not multiplied.
void ApplyPrices(ContentDice::ParsedHeroDie& die, const Remote::HeroDiceConfig& config);
void ApplySides(ContentDice::ParsedHeroDie& die, const Remote::HeroDiceSideConfig& config);

} // namespace Kestrun::DieOverrides
