/*
 * Plays the course of an ad through the answer queue: a show request leads to the opening events,
 * and a later Close leads to the reward and the closing event. The flag isBusy spans that whole
 * course and blocks a second show, while showing is set only between opening and the call of
 * Close.
 */
#include "platform/local/LocalAdNetwork.h"

#include <utility>

namespace Platform {

void LocalAdNetwork::LoadInterstitial() {
    answers.Post("LoadInterstitial", [this](bool works) {
        // Initialization is checked when the answer comes, not when the load is asked for. A
        // failed load also discards an interstitial that was ready before.
        isInterstitialLoaded = works && isInitialized;
        if (!isInterstitialLoaded)
            OnInterstitialLoadFailed.Raise();
    });
}

void LocalAdNetwork::ShowInterstitial(std::string placement) {
    if (!IsInterstitialReady())
        return;
    // The loaded ad is used up even if the show then fails, so another load is needed.
    isInterstitialLoaded = false;
    Show("ShowInterstitial", {std::move(placement), false});
}

void LocalAdNetwork::ShowRewardedVideo(std::string placement) {
    if (IsRewardedVideoAvailable())
        Show("ShowRewardedVideo", {std::move(placement), true});
}

void LocalAdNetwork::Show(std::string_view request, SimulatedAd ad) {
    // Set before the answer comes, so that a second show in the same frame is refused.
    isBusy = true;
    answers.Post(request, [this, ad = std::move(ad)](bool works) {
        if (!works) {
            isBusy = false;
            EventsOf(ad).ShowFailed.Raise();
            return;
        }
        showing = ad;
        EventsOf(ad).Opened.Raise();
        OnImpression.Raise(NextImpression(ad));
        OnAdShown.Raise();
    });
}

void LocalAdNetwork::Close(bool watchedToTheEnd) {
    if (!showing)
        return;
    // Emptying showing at once makes a second Close before the answer do nothing.
    answers.Post("Close", [this, watchedToTheEnd, ad = *std::exchange(showing, std::nullopt)](bool works) {
        // Cleared before the events, so a handler of them can already show the next ad.
        isBusy = false;
        // A failing answer only withholds the reward; the ad still closes.
        if (ad.isRewarded && watchedToTheEnd && works)
            OnRewarded.Raise();
        EventsOf(ad).Closed.Raise();
    });
}

AdImpression LocalAdNetwork::NextImpression(const SimulatedAd& ad) {
    return {.adNetwork = "local",
            .instanceName = "Simulated",
            .instanceId = "0",
            .auctionId = std::to_string(++impressionCount),
            .placement = ad.placement,
            .adFormat = ad.isRewarded ? "rewarded_video" : "interstitial",
            .revenue = std::nullopt};
}

} // namespace Platform
