#pragma once

#include "shop/ads/AdInterfaces.h"
#include "shop/ads/FrameTimer.h"

namespace Havlo::Ads {

/// Loads an ad again when it asks for that, but never sooner than an interval of real time after the last load.
class AdReloader {
public:
    /// The interval starts now. The ad must outlive the reloader.
    AdReloader(IReloadableAd& ad, TimeSpan minReloadInterval);

    void Start() { timer.Start(); }
    void Stop() { timer.Stop(); }

private:
    void TryLoad();

    IReloadableAd& ad;
    FrameTimer timer;
    bool adIsReadyToLoad = false;
    bool timerElapsed = false;
    Subscriptions subscriptions;
};

} // namespace Havlo::Ads
