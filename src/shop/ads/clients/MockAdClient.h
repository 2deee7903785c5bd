#pragma once

#include "shop/ads/FrameTimer.h"
#include "shop/ads/IAdClient.h"
#include "shop/ads/clients/IMockAdView.h"

namespace Havlo::Ads {

/// The ad client for trying the game by hand. In place of an ad it shows a list of outcomes to choose from.
class MockAdClient final : public IAdClient {
public:
    static constexpr std::string_view AdClientId = "Mock";
    /// The named template of its view, whose root carries an `IMockAdView`.
    static constexpr std::string_view MockAdViewResourcesPath = "MockAdClient/MockAdView";
    static constexpr int AdUnavailableSeconds = 5;

    void Initialize(const AdsSettings& adsSettings, const TargetingData& targetingData,
                    std::function<void()> onEnd) override;
    bool IsVideoAdAvailable(std::string_view) const override { return isAdAvailable; }
    void ShowVideoAd(std::string_view id) override;

private:
    IMockAdView* CreateView() const;
    std::vector<IMockAdView::Option> OptionsFor(const AdMetadata& ad);
    void StartUnavailablePeriod();

    const AdsSettings* settings = nullptr;
    Template<Node> viewPrefab;
    FrameTimer adUnavailableTimer{TimeSpan::FromSeconds(AdUnavailableSeconds), false};
    bool isAdAvailable = true;
    bool shouldFailToShow = false;
};

} // namespace Havlo::Ads
