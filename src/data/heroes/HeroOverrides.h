#pragma once

#include "content/ContentHeroes.h"
#include "content/remote/RemoteRecords.h"

/// Remote configuration's changes to the heroes' tiers.
namespace Kestrun::HeroOverrides {

/// Heroes, tiers and keys that the table lacks are skipped.
void UpdateParameters(ContentHeroes& table, const Remote::HeroesRemoteData& document);

} // namespace Kestrun::HeroOverrides
