#pragma once

#include "engine/events/Event.h"
#include "shop/ads/AdMetadata.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Havlo::Ads {

class AdsSettings;

/// What the ad network may know of the player. A flag that is unset is not passed on.
struct TargetingData {
    std::optional<bool> isUnderAgeOfConsent;
    std::optional<bool> tagForChildDirectedTreatment;
    int userAge = 0;
};

using AdEvent = Event<const AdMetadata&>;

/// Whatever shows the ads. It raises its events on the main thread, each with the placement concerned.
class IAdClient {
public:
    virtual ~IAdClient() = default;

    /// Calls `onEnd` once the client can be used. The settings must outlive the client.
    virtual void Initialize(const AdsSettings& adsSettings, const TargetingData& targetingData,
                            std::function<void()> onEnd) = 0;
    /// Whether a show of that placement would start now.
    virtual bool IsVideoAdAvailable(std::string_view id) const = 0;
    virtual void ShowVideoAd(std::string_view id) = 0;

    AdEvent AdOpened;
    AdEvent AdClosed;
    AdEvent AdFailedToShow;
    AdEvent AdRewardEarned;
};

} // namespace Havlo::Ads
