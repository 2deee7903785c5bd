#pragma once

#include "platform/IAdNetwork.h"
#include "shop/ads/AdInterfaces.h"

namespace Havlo::Ads {

/// The mediation network's one interstitial, which needs loading again after every show and every failure.
class ReloadableInterstitial final : public IReloadableAd {
public:
    explicit ReloadableInterstitial(Platform::IAdNetwork& network) : network(network) {
        for (auto* event :
             {&network.interstitial.Closed, &network.interstitial.ShowFailed, &network.OnInterstitialLoadFailed})
            subscriptions += event->Subscribe([this] { CanBeReloaded.Raise(); });
    }

    std::string_view Id() const override { return "IS Interstitial"; }
    void Load() override { network.LoadInterstitial(); }

private:
    Platform::IAdNetwork& network;
    Engine::Subscriptions subscriptions;
};

} // namespace Havlo::Ads
