/*
 * Runs the ad system with two clients: the mock one, whose view is replaced by a scripted
 * component, and the mediation one, which goes through the test network. StartWith relaunches the
 * game with a chosen client and mode, the Show helpers make requests and CloseAd ends the ad that
 * is open. Callbacks and the upsell event append words to one shared list, so a test sees both
 * which of them ran and in what order.
 */
#include "data/save/PlayerSettings.h"
#include "engine/scene/NamedTemplates.h"
#include "services/privacy/UserPrivacyData.h"
#include "shop/ShopEvents.h"
#include "shop/ads/AdSystem.h"
#include "shop/ads/AdsSettings.h"
#include "shop/ads/clients/MediationAdClient.h"
#include "shop/ads/clients/MockAdClient.h"
#include "support/engine/ExpectedErrors.h"
#include "support/rules/ShopTest.h"

using namespace Kestrun;
using namespace Havlo::Ads;
using namespace testing;

namespace {

using Behaviour = Platform::AnswerQueue::Behaviour;

constexpr std::string_view Mock = MockAdClient::AdClientId;
constexpr std::string_view Mediation = MediationAdClient::AdClientId;

/// The mock client's view, without a screen.
struct ScriptedMockView final : Component, IMockAdView {
    void Show(const std::string&, std::function<void()> close, std::vector<Option> choices) override {
        onClose = std::move(close);
        options = std::move(choices);
    }

    // Matching options run before the close callback, so their effect is in place when the ad
    // ends; a prefix that matches none just closes it. The node goes last, because the callbacks
    // live in this component.
    void CloseTicking(std::string_view words) {
        for (const Option& option : options) {
            if (option.text.starts_with(words))
                option.action();
        }
        onClose();
        GetNode().Destroy();
    }

    std::function<void()> onClose;
    std::vector<Option> options;
};

class AdsTest : public ShopTest {
protected:
    // The client id and the view template are set between Relaunch and Start, so that they are
    // there when the ad system starts. Words from an earlier launch are dropped, which lets a test
    // call this in a loop.
    void StartWith(std::string_view client, int mode = 4) {
        SetRemote(RemoteConfig::AdsKey, std::to_string(mode));
        Relaunch();
        calls.clear();
        AdsSettings::Asset().adClientId = client;
        NamedTemplates::Define(std::string(MockAdClient::MockAdViewResourcesPath), [this](Node& parent) -> Node& {
            mockView = parent.AddChild("MockAd").Add<ScriptedMockView>();
            return mockView->GetNode();
        });
        ShopEvents::OnNoAdsWindowRequested.Get().AddListener(Note("upsell"));
        Start();
        Settle();
    }

    std::function<void()> Note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }

    // True means that the request was accepted, not that it has paid; the outcome arrives through
    // one of the two notes.
    bool ShowRewarded(const AdMetadata* placement = ProjectAds::Shop()) {
        return Ads().TryShowRewarded(placement, Note("paid"), Note("failed"));
    }
    bool ShowInterstitial() { return Ads().TryShowInterstitial(Note("ended")); }

    /// Whichever client shows it.
    void CloseAd(bool watched) {
        // The first Settle lets the requested ad open and the last one delivers its callbacks. A
        // filled mockView tells the clients apart, since mediation never creates that view.
        Settle();
        if (mockView)
            mockView->CloseTicking(watched ? "Reward Earned" : "Nothing");
        else if (watched)
            Network().FinishAd();
        else
            Network().AbandonAd();
        Settle();
    }

    Engine::Ref<ScriptedMockView> mockView;
    std::vector<std::string> calls;
};

/// What holds for both clients.
class AdClientsTest : public AdsTest, public WithParamInterface<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Both, AdClientsTest, Values(Mock, Mediation),
                         [](const auto& info) { return info.param == Mock ? "Mock" : "Mediation"; });

TEST_P(AdClientsTest, TheModeDecidesWhichKindsOfAdAreShown) {
    // Mode 0 has a client but shows nothing, 1 has no client at all, 2 allows rewarded ads, 3
    // interstitials and 4 both.
    const std::map<int, std::vector<std::string>> outcomes{
        {0, {}}, {1, {}}, {2, {"paid"}}, {3, {"ended"}}, {4, {"paid", "ended"}}};
    for (const auto& [mode, expected] : outcomes) {
        SCOPED_TRACE(mode);
        StartWith(GetParam(), mode);
        EXPECT_TRUE(Ads().IsInitialized());
        EXPECT_EQ(AdSystem::Client() != nullptr, mode != 1);

        EXPECT_EQ(ShowRewarded(), mode == 2 || mode == 4);
        // Also called when the request was refused, and must then add no word: mode 3 ends with
        // just "ended".
        CloseAd(true);
        EXPECT_EQ(ShowInterstitial(), mode >= 3);
        CloseAd(true);
        EXPECT_EQ(calls, expected);
    }
}

TEST_P(AdClientsTest, OneWatchedAdPaysOneRequestAndAnAbandonedOneNothing) {
    StartWith(GetParam());
    TakeEvents();
    EXPECT_TRUE(ShowRewarded());
    CloseAd(false);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    EXPECT_TRUE(ShowRewarded());
    // Refused because an ad is already under way. Neither of its notes runs, so the list below has
    // one word for each accepted request.
    EXPECT_FALSE(ShowRewarded());
    CloseAd(true);

    EXPECT_THAT(calls, ElementsAre("failed", "paid"));
    EXPECT_THAT(TakeEventNames(), ElementsAre("all_steps", "all_steps"));
    EXPECT_EQ(PlayerSettings::StatisticsAdCount(), 1);
}

TEST_P(AdClientsTest, AdsStillPayAfterARefreshHasReplacedThePlacements) {
    StartWith(GetParam());
    ASSERT_TRUE(ShowRewarded());
    // The list is replaced while an ad is open, so a pointer into the old one would dangle by the
    // time the ad pays. FreeSpell is not in the new list, hence the refusal at the end.
    AdsSettings::Asset().ads = std::vector<AdMetadata>{{"DoubleWin", AdType::Rewarded}, {"Shop", AdType::Rewarded}};
    CloseAd(true);

    EXPECT_THAT(calls, ElementsAre("paid"));
    EXPECT_FALSE(ShowRewarded(ProjectAds::FreeSpell()));
}

TEST_F(AdsTest, AnOwnerOfNoAdsSkipsEveryAdThatIsEnabled) {
    StartWith(Mediation);
    // Both requests are then answered without a Settle, no ad is counted, and three gameplay
    // triggers raise no upsell.
    GameData::AccountData().ActivateNoAds();
    EXPECT_TRUE(ShowRewarded());
    EXPECT_TRUE(ShowInterstitial());
    for (int battle = 0; battle < 3; ++battle)
        Ads().TryNoAdsTrigger(NoAdsCounterType::Gameplay);
    EXPECT_THAT(calls, ElementsAre("paid", "ended"));
    EXPECT_EQ(PlayerSettings::StatisticsAdCount(), 0);

    StartWith(Mediation, 1);
    EXPECT_FALSE(ShowRewarded());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(AdsTest, TheUpsellCountsOnlyTheConfiguredKindOfEvent) {
    SetRemote(RemoteConfig::NoAdsCounterTypeKey, "ads_rewarded");
    StartWith(Mediation);
    // The gameplay trigger returns false in each round. The upsell comes once, after the second
    // ad's "failed" and before the third ad's "paid".
    for (const bool watched : {true, false, true}) {
        EXPECT_FALSE(Ads().TryNoAdsTrigger(NoAdsCounterType::Gameplay));
        ShowRewarded();
        CloseAd(watched);
    }
    EXPECT_THAT(calls, ElementsAre("paid", "failed", "upsell", "paid"));
}

TEST_F(AdsTest, TheMockFailsInsideTheCallOnceAndIsUnavailableForFiveSeconds) {
    StartWith(Mock);
    ShowInterstitial();
    EXPECT_THAT(mockView->options, SizeIs(2));
    mockView->CloseTicking("Fail To Show");
    // Returns false, yet its callback has run inside the call and gives the second "ended"; the
    // first came from closing the ad. That uses up the failure, so the rewarded request below is
    // accepted.
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(calls, ElementsAre("ended", "ended"));

    calls.clear();
    ASSERT_TRUE(ShowRewarded());
    mockView->CloseTicking("Ad Unavailable");
    // At 4.8 seconds the client still refuses, and at 5.2 it accepts. The refusal adds no second
    // "failed".
    App().RunFor(4.8);
    EXPECT_FALSE(ShowRewarded());
    App().RunFor(0.4);
    EXPECT_TRUE(ShowRewarded());
    EXPECT_THAT(calls, ElementsAre("failed"));
}

TEST_F(AdsTest, ANetworkFailureEndsTheRequestAndOnlyShownAdsAreImpressions) {
    StartWith(Mediation);
    std::vector<std::string> impressions;
    Network().OnImpression.AddListener([&](const auto& shown) { impressions.push_back(shown.placement); });
    Network().answers.SetBehaviour(Behaviour::Fail);
    // Accepted although the network is set to fail: the failure arrives during Settle and makes no
    // impression.
    EXPECT_TRUE(ShowRewarded());
    Settle();

    Network().answers.SetBehaviour(Behaviour::Work);
    EXPECT_TRUE(ShowRewarded(ProjectAds::DoubleWin()));
    EXPECT_FALSE(ShowRewarded(ProjectAds::DoubleChest()));
    CloseAd(true);

    EXPECT_THAT(calls, ElementsAre("failed", "paid"));
    EXPECT_THAT(impressions, ElementsAre("DoubleWin"));
}

TEST_F(AdsTest, InterstitialsAreReloadedAtMostEveryThreeSecondsUntilOneLoads) {
    StartWith(Mediation);
    int failedLoads = 0;
    Network().OnInterstitialLoadFailed.AddListener([&] { ++failedLoads; });
    Network().answers.SetBehaviour("LoadInterstitial", Behaviour::Fail);
    ASSERT_TRUE(ShowInterstitial());
    CloseAd(true);
    // Retries three seconds apart fall at about 3 and 6 seconds, which makes two failures in 7.
    // The next, at about 9, comes within the 3 seconds that follow once loading works again.
    App().RunFor(7);
    EXPECT_EQ(failedLoads, 2);
    EXPECT_FALSE(ShowInterstitial());

    Network().answers.SetBehaviour(Behaviour::Work);
    App().RunFor(3);
    EXPECT_TRUE(ShowInterstitial());
}

TEST_F(AdsTest, AnUnknownClientLeavesTheGameRunningWithoutAds) {
    StartWith("mock");
    EXPECT_TRUE(Ads().IsInitialized());
    EXPECT_FALSE(ShowRewarded());
    EXPECT_FALSE(ShowInterstitial());
}

TEST_F(AdsTest, TheGameTellsTheNetworkNoConsentFlagsWhateverTheAgeGateSaid) {
    for (const bool allowed : {false, true}) {
        Havlo::Privacy::UserPrivacyData::Global().SetAdTargeting(allowed);
        StartWith(Mediation);
        EXPECT_THAT(Network().MetaData(), IsEmpty()) << allowed;
    }
}

TEST_F(AdsTest, TheSystemStartsOnceAndPassesOnOnlyTheConsentFlagsThatAreSet) {
    // Asked for before there is a client, this action waits and runs after the first Initialize
    // has called back. The second Initialize only calls back: its flag adds no third entry to the
    // metadata.
    AdSystem::InvokeInitSafeAdClientAction([this](IAdClient&) { calls.emplace_back("waited"); });
    AdSystem::Initialize({.isUnderAgeOfConsent = true}, Note("first"));
    AdSystem::Initialize({.tagForChildDirectedTreatment = false}, Note("second"));

    EXPECT_THAT(calls, ElementsAre("first", "waited", "second"));
    EXPECT_THAT(Network().MetaData(), AllOf(SizeIs(2), Contains(Pair("do_not_sell", "true"))));
}

TEST(MediationAdClientTest, WithoutTheNetworksSettingsItStartsWithNoAdAvailable) {
    const TempFolder noResources;
    const SteppedApplication app({.resourceFolder = noResources.Path()});
    const ExpectedErrors errors("Settings Asset is missing");
    AdsSettings settings;
    settings.ads = {{"Shop", AdType::Rewarded}};
    bool started = false;

    MediationAdClient client;
    client.Initialize(settings, {}, [&] { started = true; });

    EXPECT_TRUE(started);
    EXPECT_FALSE(client.IsVideoAdAvailable("Shop"));
}

TEST(FrameTimerTest, ItRepeatsUntilStoppedAndMayDieWhileRunning) {
    SteppedApplication app;
    int count = 0;
    // The optional lets the timer be destroyed in mid-test. The first 2.5 seconds give ticks at 1
    // and 2; neither the stopped stretch nor the one after the timer has gone may add another.
    std::optional<FrameTimer> timer(std::in_place, TimeSpan::FromSeconds(1), true);
    timer->SetAutoReset(true);
    timer->Elapsed.AddListener([&] { ++count; });
    timer->Start();
    app.RunFor(2.5);
    timer->Stop();
    app.RunFor(2);
    timer->Start();
    timer.reset();
    app.RunFor(2);
    EXPECT_EQ(count, 2);
}

} // namespace
