#pragma once

namespace Havlo::Ads {

struct AdMetadata;

/// The game's placements. Each is null if the settings do not list it or the ad system never started. A remote refresh
/// replaces them, so hand them on rather than keep them.
namespace ProjectAds {
const AdMetadata* Interstitial();
const AdMetadata* DefaultRewardedVideo();
const AdMetadata* Shop();
const AdMetadata* DoubleWin();
const AdMetadata* DoubleChest();
const AdMetadata* FreeSpell();
const AdMetadata* ShopEnergyRefill();
} // namespace ProjectAds

} // namespace Havlo::Ads

namespace Kestrun {
namespace ProjectAds = Havlo::Ads::ProjectAds;
}
