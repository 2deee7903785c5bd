/*
 * Finds placements by a linear search and maps both settings to archive fields; a pointer from
 * `Find` points into `ads` itself.
 */
#include "shop/ads/AdsSettings.h"

#include <algorithm>

namespace Havlo::Ads {

const AdMetadata* AdsSettings::Find(std::string_view id) const {
    const auto ad = std::ranges::find(ads, id, &AdMetadata::id);
    return ad != ads.end() ? &*ad : nullptr;
}

void AdsSettings::DescribeSettings(Archive& archive) {
    archive.Field("AdClientId", adClientId);
    archive.Field("Ads", ads);
}

} // namespace Havlo::Ads
