#pragma once

#include "shop/ads/AdReloader.h"
#include "shop/ads/IAdClient.h"
#include "shop/ads/clients/ReloadableInterstitial.h"

#include <optional>

namespace Havlo::Ads {

/// The ad client that ships: it shows the ads of the mediation network, and keeps an interstitial loaded. The network's
/// events name no placement, so each is raised once for every placement of its kind.
class MediationAdClient final : public IAdClient, public Tracked {
public:
    static constexpr std::string_view AdClientId = "IronSource";

    /// Without the network's own settings it ends all the same, and no ad is ever available.
    void Initialize(const AdsSettings& adsSettings, const TargetingData& targetingData,
                    std::function<void()> onEnd) override;
    bool IsVideoAdAvailable(std::string_view id) const override;
    void ShowVideoAd(std::string_view id) override;

private:
    void StartNetwork(const TargetingData& targetingData, std::string appKey);
    void Relay(Event<>& networkEvent, AdType kind, AdEvent& clientEvent);
    void RaiseForPlacements(AdType kind, const AdEvent& clientEvent) const;

    const AdsSettings* settings = nullptr;
    /// Null unless it has been started.
    Platform::IAdNetwork* network = nullptr;
    std::optional<ReloadableInterstitial> interstitial;
    std::optional<AdReloader> interstitialAdReloader;
    Subscriptions subscriptions;
};

} // namespace Havlo::Ads
