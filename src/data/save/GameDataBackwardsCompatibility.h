#pragma once

#include "content/enums/RemoteEnums.h"

namespace Kestrun {

struct GameDataSO;

/// Carries a save over when the scheme for die sides or for hero tiers is not the one that it was last played under.
/// The new scheme is noted in the preferences without a flush, so that it reaches the disk together with the document.
class GameDataBackwardsCompatibility {
public:
    /// To the schemes that the game is configured for.
    static void Ensure(GameDataSO& document);
    static void EnsureDiceDistributionBackwardsCompatibility(GameDataSO& document, DiceDistribution scheme);
    /// Also brings every hero's tier into the range that the content has.
    static void EnsureHeroesDistributionBackwardsCompatibility(GameDataSO& document, HeroesDistribution scheme);
};

} // namespace Kestrun
