#pragma once

#include "engine/events/Event.h"

#include <optional>
#include <string>

namespace Platform {

/// One ad that was shown, for the revenue reports.
struct AdImpression {
    /// The network that served the ad.
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::string auctionId;
    std::string placement;
    std::string adFormat;
    /// In US dollars.
    std::optional<double> revenue;
};

/// The ad mediation network. Its events name no placement. Every show that it accepts ends in exactly one `Closed` or
/// `ShowFailed`, and a reward comes before the close.
class IAdNetwork {
public:
    struct VideoEvents {
        Engine::Event<> Opened;
        Engine::Event<> Closed;
        Engine::Event<> ShowFailed;
    };

    virtual ~IAdNetwork() = default;

    /// For the consent flags, before `Initialize`.
    virtual void SetMetaData(std::string key, std::string value) = 0;
    virtual void Initialize(std::string appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// An interstitial that has been shown is not ready until it is loaded again.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string placement) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string placement) = 0;

    VideoEvents interstitial;
    VideoEvents rewardedVideo;
    Engine::Event<> OnInterstitialLoadFailed;
    Engine::Event<> OnRewarded;
    Engine::Event<const AdImpression&> OnImpression;
};

} // namespace Platform
