#pragma once

#include "platform/IAdNetwork.h"
#include "platform/local/AnswerQueue.h"

#include <map>

namespace Platform {

/// An ad network with nothing to advertise. It holds one ad open at a time, until an overlay or a test closes it.
class LocalAdNetwork final : public IAdNetwork {
public:
    struct SimulatedAd {
        std::string placement;
        bool isRewarded = false;
    };

    explicit LocalAdNetwork(Engine::Application& app) : answers(app) {}

    void SetMetaData(std::string key, std::string value) override { metaData[std::move(key)] = std::move(value); }
    void Initialize(std::string) override { isInitialized = true; }
    void OnApplicationPause(bool paused) override { isPaused = paused; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return isInterstitialLoaded && !isBusy; }
    void ShowInterstitial(std::string placement) override;

    bool IsRewardedVideoAvailable() const override { return isInitialized && !isBusy; }
    void ShowRewardedVideo(std::string placement) override;

    /// The ad that is on screen, or null.
    const SimulatedAd* Showing() const { return showing ? &*showing : nullptr; }
    /// Neither does anything without one. A rewarded ad pays only when it is finished.
    void FinishAd() { Close(true); }
    void AbandonAd() { Close(false); }

    /// An ad does not play on while the game is in the background.
    bool IsPaused() const { return isPaused; }
    const std::map<std::string, std::string>& MetaData() const { return metaData; }

    Engine::Event<> OnAdShown;
    AnswerQueue answers;

private:
    void Show(std::string_view request, SimulatedAd ad);
    void Close(bool watchedToTheEnd);
    VideoEvents& EventsOf(const SimulatedAd& ad) { return ad.isRewarded ? rewardedVideo : interstitial; }
    AdImpression NextImpression(const SimulatedAd& ad);

    std::map<std::string, std::string> metaData;
    std::optional<SimulatedAd> showing;
    int impressionCount = 0;
    bool isInitialized = false;
    bool isPaused = false;
    bool isInterstitialLoaded = false;
    /// From an accepted show until its last event.
    bool isBusy = false;
};

} // namespace Platform
