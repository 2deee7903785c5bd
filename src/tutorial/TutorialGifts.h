#pragma once

#include "content/enums/CurrencyType.h"

/// What the tutorials hand the player so that a lesson can take place.
namespace Kestrun::TutorialGifts {

/// Does nothing if the hero is owned.
void UnlockFirstHero();
/// Makes the die owned, with the shards for its first tier. False, and nothing changes, if it was owned before.
bool TryUnlockDie(int dieID);

/// Credits what the balance lacks of the amount. What the player has already is spent first.
void TopUp(Content::CurrencyType currency, int amount);

} // namespace Kestrun::TutorialGifts
