/*
 * Looks up each of the game's placements by a fixed id, which must match an id in the settings
 * exactly. Every call searches the current settings again, so a refreshed list takes effect at the
 * next call.
 */
#include "shop/ads/ProjectAds.h"

#include "shop/ads/AdSystem.h"
#include "shop/ads/AdsSettings.h"

namespace Havlo::Ads::ProjectAds {
namespace {

const AdMetadata* Placement(std::string_view id) {
    // Null until the ad system has chosen its settings, so an early caller gets null.
    const AdsSettings* settings = AdSystem::Settings();
    return settings ? settings->Find(id) : nullptr;
}

} // namespace

const AdMetadata* Interstitial() {
    return Placement("Interstitial");
}

const AdMetadata* DefaultRewardedVideo() {
    return Placement("DefaultRewardedVideo");
}

const AdMetadata* Shop() {
    return Placement("Shop");
}

const AdMetadata* DoubleWin() {
    return Placement("DoubleWin");
}

const AdMetadata* DoubleChest() {
    return Placement("DoubleChest");
}

const AdMetadata* FreeSpell() {
    return Placement("FreeSpell");
}

const AdMetadata* ShopEnergyRefill() {
    return Placement("ShopEnergyRefill");
}

} // namespace Havlo::Ads::ProjectAds
