#pragma once

/// What the tutorials hand the player so that a lesson can take place.
namespace Kestrun::TutorialGifts {

/// Does nothing if the hero is owned.
void UnlockFirstHero();
/// Makes the die owned, with the shards for its first tier. False, and nothing changes, if it was owned before.
bool TryUnlockDie(int dieID);

} // namespace Kestrun::TutorialGifts
