/*
 * Checks what happens around the start of the game: the age gate, the reports of ads and sessions,
 * and links opened from push messages. The tests drive the real game and read the results from the
 * files that the local services write into its data folder. Several of them stay at the gate,
 * which comes up on a fresh start and has to be passed before the menu.
 */
#include "core/SceneManagerHelper.h"
#include "data/save/PlayerSettings.h"
#include "engine/storage/Files.h"
#include "platform/IAdNetwork.h"
#include "platform/local/LocalAttributionService.h"
#include "platform/local/LocalPushService.h"
#include "platform/local/LocalSocialEventsService.h"
#include "playtest/driver/Driver.h"
#include "services/VersionManager.h"
#include "services/privacy/UserPrivacyData.h"
#include "services/view/AgeVerificationView.h"
#include "services/view/PrivacyPolicy.h"
#include "utility/text/StringExtensions.h"

#include <gmock/gmock.h>

namespace Kestrun {
namespace {

using namespace Platform;
using Havlo::Privacy::UserPrivacyData;
using Playtest::Driver;
using testing::HasSubstr;

// A missing file counts as empty and gives no lines. Empty pieces are dropped, because a line
// break at the end would otherwise leave one behind.
std::vector<std::string> LinesOf(const Driver& game, std::string_view fileName) {
    auto lines = StringExtensions::Split(Files::Read(game.DataFolder() / fileName).value_or(""), '\n');
    std::erase(lines, "");
    return lines;
}

// Replace returns something that is true on failure, hence the ASSERT_FALSE. The doubled braces in
// the format come out as single ones, and the wait gives the game time to notice the file.
void Push(const Driver& game, std::string_view scene, bool opened) {
    ASSERT_FALSE(Files::Replace(game.DataFolder() / LocalPushService::FolderName / "1.json",
                                fmt::format(R"({{"opened": {}, "data": {{"SceneToOpen": "{}"}}}})", opened, scene)));
    game.Wait(1.5);
}

TEST(AgeGate, UnlocksPersonalisedAdsAtTheAgeOfConsentAndComesOnlyOnce) {
    Driver game;
    game.Until("AgeSlider");
    game.Wait(0.5);
    game.Tap("Confirm");
    PrivacyPolicy& gate = *PrivacyPolicy::Instance();
    // The slider has not been moved yet, so confirming must not let the player through.
    ASSERT_FALSE(gate.IsInitialized());

    const auto allowedAfterMovingTo = [&](float age) {
        gate.ageSlider->SetValue(age);
        return gate.optOut->IsOn();
    };
    // Below 18 the switch is off and a tap cannot turn it on; reaching 18 turns it on by itself.
    EXPECT_FALSE(allowedAfterMovingTo(17));
    game.Tap("AdTargeting");
    EXPECT_FALSE(gate.optOut->IsOn());
    EXPECT_TRUE(allowedAfterMovingTo(18));
    // The player now refuses by tapping the note. Moving the slider on to 65 must respect that and
    // not switch it on again.
    game.Tap("AdTargetingNote");
    EXPECT_FALSE(allowedAfterMovingTo(65));
    EXPECT_EQ(game.TextOf("Age"), "65+");

    game.Tap("PolicyLink");
    EXPECT_THAT(game.OpenedAddresses(), testing::ElementsAre(HasSubstr("/privacy_policy.txt")));
    game.Tap("Confirm");
    game.Wait(1);
    EXPECT_THAT(LinesOf(game, LocalAnalyticsService::FileName), testing::Contains(HasSubstr("onboarding_agetag")));
    EXPECT_TRUE(VersionManager::Instance()->FirstLaunchOnNewVersion());
    EXPECT_TRUE(PlayerSettings::ShowWhatsNewPopupScheduled());

    // The second start reaches the menu without anyone confirming, so the gate has stayed away.
    // The label said 65+, but the year is worked out from 65 exactly.
    game.Restart();
    game.Until("the menu", [] { return Scenes::Find(SceneManagerHelper::MenuScene) != nullptr; });
    EXPECT_EQ(UserPrivacyData::Global().YearOfBirth(), Time::UtcNow().Year() - 65);
    EXPECT_FALSE(UserPrivacyData::Global().AdTargeting());
    EXPECT_FALSE(VersionManager::Instance()->FirstLaunchOnNewVersion());
}

TEST(AgeGate, PlainViewStoresTheAge) {
    const Driver game;
    // The return type is a reference, so that the caller gets the view in the tree and not a copy.
    const auto build = [](Node& parent) -> auto& {
        auto& view = parent.AddChild("View").Add<Havlo::Privacy::AgeVerificationView>();
        view.ageSlider = view.GetNode().Add<Slider>();
        view.ageLabel = view.GetNode().Add<Text>();
        view.confirmButton = view.GetNode().Add<Button>();
        return view;
    };
    const auto& view = Instantiate(build, World::Current().Lasting());
    EXPECT_FALSE(view.confirmButton->Interactable());
    // The first movement unlocks the button, and the fraction is dropped when the age is stored:
    // 41.3 becomes 41.
    view.ageSlider->SetValue(41.3f);
    EXPECT_TRUE(view.confirmButton->Interactable());
    view.confirmButton->OnClick().Raise();
    EXPECT_EQ(UserPrivacyData::Global().Age(), 41);
}

TEST(Reporting, ImpressionWithoutRevenueIsReportedOnceAndOnlyResumingActivates) {
    const Driver game;
    game.Until("AgeSlider");
    Service<IAdNetwork>().OnImpression.Raise({.adNetwork = "net", .instanceName = "unit", .adFormat = "video"});
    const std::string parameters = R"("parameters":{"ad_platform":"ironSource","ad_source":"net",)"
                                   R"("ad_unit_name":"unit","ad_format":"video","currency":"USD","value":0.0})";
    const auto events = LinesOf(game, LocalAnalyticsService::FileName);
    // An assertion, because the next lines count back two places from the end.
    ASSERT_GE(events.size(), 2U);
    // One impression gives two analytics events with the same parameters, and a missing revenue is
    // sent as 0.0. The attribution service hears of it once.
    EXPECT_THAT(events.end()[-2], HasSubstr(R"("event":"ad_impression",)" + parameters));
    EXPECT_THAT(events.end()[-1], HasSubstr(R"("event":"custom_ad_impression",)" + parameters));
    EXPECT_THAT(LinesOf(game, LocalAttributionService::FileName),
                testing::ElementsAre(HasSubstr("session"), HasSubstr(R"("networkName":"net")")));

    // The start has already written one line; pausing adds none, and resuming adds the second.
    game.App().OnPause.Raise(true);
    EXPECT_EQ(LinesOf(game, LocalSocialEventsService::FileName).size(), 1U);
    game.App().OnPause.Raise(false);
    EXPECT_EQ(LinesOf(game, LocalSocialEventsService::FileName).size(), 2U);
}

TEST(PushMessages, OnlyAnOpenedLinkToTheMenuChangesTheSceneAndNeverAtTheGate) {
    const Driver game;
    game.Until("AgeSlider");
    // Even an opened link to the menu must not lead past the age gate.
    Push(game, "MenuScene", true);
    EXPECT_TRUE(game.Sees("AgeSlider"));

    game.StartBattle({});
    const Ref<Node> battle = Scenes::Find(SceneManagerHelper::BattleScene);
    // Neither a message that was not opened nor a link to another scene may end the battle; only
    // the opened link to the menu below does.
    Push(game, "MenuScene", false);
    Push(game, "LoadingScreen", true);
    EXPECT_TRUE(battle);
    Push(game, "MenuScene", true);
    EXPECT_TRUE(Scenes::Find(SceneManagerHelper::MenuScene));
}

} // namespace
} // namespace Kestrun
