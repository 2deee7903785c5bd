#include "core/SceneManagerHelper.h"
#include "playtest/driver/Driver.h"
#include "shop/ShopManager.h"
#include "shop/ads/AdManager.h"
#include "shop/ads/AdsSettings.h"
#include "shop/view/simulated/SimulatedAdView.h"

#include <gmock/gmock.h>

using namespace Kestrun;
using namespace testing;

namespace {

TEST(SimulatedOverlaysTest, TheCheckoutIsCancelledByTheBackKeyAndOutlastsASceneLoad) {
    const Playtest::Driver game;
    game.ReachMenu();
    ShopManager& shop = *ShopManager::Instance();
    const int before = shop.GetBalance(CurrencyType::Hard);

    // The offer is left with the back key, so the balance must not move.
    shop.MakePurchase("hard_0");
    game.Until("SimulatedPurchase/Buy");
    game.Back();
    game.UntilGone("SimulatedPurchase");
    game.Wait(0.2);
    EXPECT_EQ(shop.GetBalance(CurrencyType::Hard), before);

    shop.MakePurchase("hard_0");
    // The scene load starts while the checkout is open. The tap further down only works if the
    // overlay is still there afterwards.
    SceneManagerHelper::LoadMenuAsync();
    game.Wait(1);
    game.TapWhenReady("SimulatedPurchase/Buy");
    game.Wait(0.2);
    EXPECT_EQ(shop.GetBalance(CurrencyType::Hard), before + ContentShop::Instance().GetOffer("hard_0")->hard_amount);
}

class AdOverlaysTest : public Test {
protected:
    void ShowRewarded() {
        AdManager::Instance()->TryShowRewarded(
            ProjectAds::Shop(), [this] { outcomes.emplace_back("paid"); }, [this] { outcomes.emplace_back("failed"); });
    }

    std::vector<std::string> outcomes;
};

TEST_F(AdOverlaysTest, ASimulatedAdPaysOnlyWhenWatchedToTheEndAlsoWhileTheGameIsPaused) {
    const Playtest::Driver game;
    game.ReachMenu();
    ShowRewarded();
    game.Until("SimulatedAd/Finish");
    // Finish is tapped as soon as it appears, and then the back key is pressed. Neither may yield
    // an outcome, since the final list holds only the "failed" of Skip.
    game.Tap("SimulatedAd/Finish");
    game.Back();
    game.TapWhenReady("SimulatedAd/Skip");
    game.Wait(0.2);

    Time::SetScale(0);
    ShowRewarded();
    // With the time scale at 0, Finish can only pay if the ad counts down apart from game time.
    game.Wait(SimulatedAdView::RewardedSeconds);
    game.TapWhenReady("SimulatedAd/Finish");
    game.Wait(0.2);
    EXPECT_THAT(outcomes, ElementsAre("failed", "paid"));
}

TEST_F(AdOverlaysTest, AMockAdPaysOnlyWhenItsRewardIsTicked) {
    const Playtest::Driver game(
        {.prepare = [](Application&) { Havlo::Ads::AdsSettings::Asset().adClientId = "Mock"; }});
    game.ReachMenu();
    ShowRewarded();
    game.TapWhenReady("MockAd/Done");
    game.UntilGone("MockAd");

    ShowRewarded();
    game.TapWhenReady("MockAd/Option#1");
    game.Tap("MockAd/Done");
    EXPECT_THAT(outcomes, ElementsAre("failed", "paid"));
}

} // namespace
