/*
 * Shows interstitial and rewarded ads and tells the caller how each ended. A show opens a Request,
 * subscribes it to the client's events and only then starts the ad. The first event that ends it
 * goes through End, which unsubscribes, runs the caller's callback, forgets the request and counts
 * towards the no-ads offer. Owners of the no-ads pack get the success callback at once, without an
 * ad.
 */
#include "shop/ads/AdManager.h"

#include "content/remote/RemoteConfig.h"
#include "data/records/SaturatingAdd.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopEvents.h"
#include "shop/ads/AdSystem.h"
#include "shop/ads/AdsSettings.h"

#include <algorithm>

namespace Kestrun::Managers {

using namespace Havlo::Ads;

/// One show of one placement, from the call until the first event that ends it.
struct AdManager::Request {
    std::string placementId;
    NoAdsCounterType countsAs = NoAdsCounterType::AdsRewarded;
    // Turned false by a failure to show, which may happen while ShowAd is still running. The Try
    // methods return it.
    bool started = true;
    Subscriptions subscriptions;

    /// The client's events are about every placement, so the others' are passed over.
    void On(AdEvent& event, Action handler) {
        subscriptions += event.Subscribe([this, handler = std::move(handler)](const AdMetadata& ad) {
            if (ad.id == placementId)
                handler();
        });
    }
};

namespace {

bool OwnsNoAds() {
    return GameData::AccountData().NoAdsActive();
}

void CountWatchedAd() {
    // Saturating, so a count at the top of its range stays there instead of overflowing.
    PlayerSettings::SetStatisticsAdCount(SaturatingAdd(PlayerSettings::StatisticsAdCount(), 1));
    PlayerSettings::Save();
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::AdWatch);
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::CollectFreeItem);
}

} // namespace

void AdManager::Init() {
    // Manager::Init runs once on each path: here, when the client reports that it is ready, or
    // below if there is no client. Initialize does not run its callback when it returns false.
    if (!RemoteConfig::AdsEnabled()) {
        Manager::Init();
        return;
    }
    // The game passes on no consent flags of its own: consent is the business of the consent platform (CMPManager).
    if (!AdSystem::Initialize(TargetingData{}, [this] { Manager::Init(); })) {
        Engine::Log::Warning("There is no ad client \"{}\", so no ads are shown.", AdSystem::Settings()->adClientId);
        Manager::Init();
    }
}

bool AdManager::TryShowInterstitial(Action onEnd) {
    if (!RemoteConfig::AdsInterstitialEnabled())
        return false;
    if (OwnsNoAds()) {
        if (onEnd)
            onEnd();
        return true;
    }
    const AdMetadata* ad = ProjectAds::Interstitial();
    if (!AdMetadataExtensions::IsAdAvailable(ad))
        return false;

    // This copy of the pointer keeps the request alive if the ad fails inside ShowAd, for End
    // removes the other one and started is still read afterwards.
    const auto request = Open(*ad, NoAdsCounterType::AdsInterstitial);
    IAdClient& client = *AdSystem::Client();
    // The handler takes the request by reference. A shared pointer would make the request own
    // itself through its subscriptions.
    request->On(client.AdClosed, [this, &open = *request, onEnd] { End(open, onEnd); });
    request->On(client.AdFailedToShow, [this, &open = *request, onEnd] {
        open.started = false;
        End(open, onEnd);
    });
    AdMetadataExtensions::ShowAd(ad);
    return request->started;
}

bool AdManager::TryShowRewarded(const AdMetadata* adMetadata, Action onSuccess, Action onFailed) {
    if (!RemoteConfig::AdsRewardedEnabled())
        return false;
    if (OwnsNoAds()) {
        if (onSuccess)
            onSuccess();
        return true;
    }
    // One ad would pay both of two requests for its placement.
    if (!AdMetadataExtensions::IsAdAvailable(adMetadata) || IsOpen(*adMetadata))
        return false;

    const auto request = Open(*adMetadata, NoAdsCounterType::AdsRewarded);
    IAdClient& client = *AdSystem::Client();
    // Earning the reward ends the request, so the close event that follows no longer reaches
    // onFailed.
    request->On(client.AdRewardEarned, [this, &open = *request, onSuccess] {
        Log("Rewarded succeeded");
        CountWatchedAd();
        End(open, onSuccess);
    });
    request->On(client.AdClosed, [this, &open = *request, onFailed] {
        Log("Rewarded canceled");
        End(open, onFailed);
    });
    request->On(client.AdFailedToShow, [this, &open = *request, onFailed] {
        Log("Rewarded failed");
        open.started = false;
        End(open, onFailed);
    });
    AdMetadataExtensions::ShowAd(adMetadata);
    return request->started;
}

bool AdManager::TryNoAdsTrigger(NoAdsCounterType noAdsCounterType) {
    if (OwnsNoAds() || noAdsCounterType != RemoteConfig::NoAdsCounterType())
        return false;
    // With a limit of 3, two matching events return false, and the third opens the window and
    // starts the count over. The count is not saved.
    if (++noAdsCounter < RemoteConfig::NoAdsCounter())
        return false;
    noAdsCounter = 0;
    ShopEvents::OnNoAdsWindowRequested.Raise();
    return true;
}

std::shared_ptr<AdManager::Request> AdManager::Open(const AdMetadata& ad, NoAdsCounterType countsAs) {
    return openRequests.emplace_back(std::make_shared<Request>(ad.id, countsAs));
}

bool AdManager::IsOpen(const AdMetadata& ad) const {
    return std::ranges::any_of(openRequests, [&ad](const auto& request) { return request->placementId == ad.id; });
}

void AdManager::End(Request& request, const Action& callback) {
    // Unsubscribed first, so no further event can end the same request twice.
    request.subscriptions.Clear();
    // The request is still listed while the callback runs, so asking for the same rewarded
    // placement from inside it is refused.
    if (callback)
        Guarded(callback);
    // Copied out, because the erase may destroy the request.
    const NoAdsCounterType countsAs = request.countsAs;
    std::erase_if(openRequests, [ended = &request](const auto& open) { return open.get() == ended; });
    TryNoAdsTrigger(countsAs);
}

} // namespace Kestrun::Managers
