#pragma once

#include "content/enums/RemoteEnums.h"
#include "core/Manager.h"
#include "shop/ads/ProjectAds.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kestrun::Managers {

/// The game's only way to an ad. Remote configuration decides which kinds are shown, and an owner of the no-ads pack
/// skips them all. It also counts towards offering that pack.
///
/// A callback may come after the screen that asked has gone: let it hold `Ref`s, and grant before it touches a view.
class AdManager final : public Core::Manager<AdManager> {
public:
    using Action = std::function<void()>;

    /// Starts the ad system unless ads are off. If that cannot be done the game runs without any ad.
    void Init() override;

    /// False if nothing is shown. `onEnd` then does not run, unless the ad failed inside this call.
    bool TryShowInterstitial(Action onEnd = {});
    /// `TryShowRewarded(ProjectAds::DoubleWin(), grant)`. False if nothing is shown, as when this placement's ad is
    /// open already. `onFailed` is for an ad that was closed early or failed to show.
    bool TryShowRewarded(const Havlo::Ads::AdMetadata* adMetadata, Action onSuccess, Action onFailed = {});

    /// Counts an event, if it is of the configured type. True when that asks for the no-ads window.
    bool TryNoAdsTrigger(NoAdsCounterType noAdsCounterType);

private:
    struct Request;

    std::shared_ptr<Request> Open(const Havlo::Ads::AdMetadata& ad, NoAdsCounterType countsAs);
    bool IsOpen(const Havlo::Ads::AdMetadata& ad) const;
    void End(Request& request, const Action& callback);

    std::vector<std::shared_ptr<Request>> openRequests;
    int noAdsCounter = 0;
};

} // namespace Kestrun::Managers

namespace Kestrun {
using Managers::AdManager;
}
