#pragma once

#include "content/settings/JsonRemoteSettings.h"
#include "shop/ads/AdMetadata.h"

#include <string>
#include <string_view>
#include <vector>

namespace Havlo::Ads {

/// Which client shows the ads, and the placements.
class AdsSettings final : public JsonRemoteSettingsOf<AdsSettings> {
public:
    /// The one among the resources.
    static AdsSettings& Asset() { return ProjectSettingsDatabase::LoadOrCreateSettingsAsset<AdsSettings>(); }

    /// The first placement with that id, or null.
    const AdMetadata* Find(std::string_view id) const;

    std::string adClientId = "Mock";
    std::vector<AdMetadata> ads;

private:
    void DescribeSettings(Archive& archive) override;
};

} // namespace Havlo::Ads
