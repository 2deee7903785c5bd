#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Platform {
class LocalAdNetwork;
}

namespace Kestrun {

/// Stands in for the local ad network's video: it covers the game for a few seconds of real time. A rewarded ad may be
/// skipped before then, and pays nothing.
class SimulatedAdView final : public Component {
public:
    static constexpr double RewardedSeconds = 5;
    static constexpr double InterstitialSeconds = 3;

    /// The network must be showing an ad.
    void Init(Platform::LocalAdNetwork& showingNetwork);
    void Finish();
    void Skip();

    Ref<Image> progress;
    Ref<Button> finishButton;
    Ref<Text> finishLabel;
    Ref<Button> skipButton;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Refresh() const;

    Platform::LocalAdNetwork* network = nullptr;
    bool isRewarded = false;
    double secondsWatched = 0;
};

} // namespace Kestrun
