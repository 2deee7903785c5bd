/*
 * Counts an ad down and tells the local ad network how it ended. Init must come before the first
 * update, because OnUpdate reads the network through the pointer it sets. Each frame that is not
 * paused adds to the time watched, and Refresh derives the bar, the buttons and the label from
 * that time.
 */
#include "shop/view/simulated/SimulatedAdView.h"

#include "engine/input/Input.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "platform/local/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

namespace Kestrun {

void SimulatedAdView::Init(Platform::LocalAdNetwork& showingNetwork) {
    network = &showingNetwork;
    isRewarded = network->Showing()->isRewarded;
    Refresh();
}

void SimulatedAdView::OnEnable() {
    // The empty handler takes the back key, which therefore neither skips nor finishes the ad.
    subscriptions += Input::InterceptBack([] {});
}

void SimulatedAdView::OnUpdate() {
    if (network->IsPaused())
        return;
    // The first frame after a stay in the background lasts as long as that stay.
    secondsWatched += std::min(Time::UnscaledDeltaTime(), Time::LongestStep);
    Refresh();
}

void SimulatedAdView::Refresh() const {
    const double length = isRewarded ? RewardedSeconds : InterstitialSeconds;
    // Rounding up keeps the count at 1 or more while the ad runs: 4.2 seconds watched out of 5
    // still show 1, and the ad is over only at the full 5.
    const auto secondsLeft = static_cast<int>(std::ceil(length - secondsWatched));
    const bool isOver = secondsLeft <= 0;

    progress->SetFillAmount(static_cast<float>(std::min(secondsWatched / length, 1.0)));
    // An interstitial has no way to skip, and a rewarded ad loses it once the reward can be
    // claimed.
    skipButton->SetActive(isRewarded && !isOver);
    finishButton->SetInteractable(isOver);
    if (isOver)
        finishLabel->SetText(Translate(isRewarded ? "simulated_ad_claim" : "simulated_ad_continue"));
    else
        finishLabel->SetText(Translate(isRewarded ? "simulated_ad_reward_in" : "simulated_ad_close_in", secondsLeft));
}

void SimulatedAdView::Finish() {
    network->FinishAd();
    GetNode().Destroy();
}

void SimulatedAdView::Skip() {
    network->AbandonAd();
    GetNode().Destroy();
}

} // namespace Kestrun
