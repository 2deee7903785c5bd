#include "shop/ads/AdReloader.h"

namespace Havlo::Ads {

AdReloader::AdReloader(IReloadableAd& ad, TimeSpan minReloadInterval) : ad(ad), timer(minReloadInterval, false) {
    subscriptions += timer.Elapsed.Subscribe([this] {
        timerElapsed = true;
        TryLoad();
    });
    subscriptions += ad.CanBeReloaded.Subscribe([this] {
        adIsReadyToLoad = true;
        TryLoad();
    });
    Start();
}

void AdReloader::TryLoad() {
    if (!adIsReadyToLoad || !timerElapsed)
        return;
    // Cleared first, in case the load fails on the spot and asks for the next.
    adIsReadyToLoad = false;
    timerElapsed = false;
    ad.Load();
    Start();
}

} // namespace Havlo::Ads
