/*
 * Checks when analytics events leave the queue and exactly what they carry. Events may be sent
 * before the manager exists; they wait until the remote services are ready and then go out one in
 * each frame, in the order they were sent. The other tests play with the shop, heroes and clock,
 * take the events that came out, and compare them as lines of text made by the two Listed
 * functions, so names, values and the order of parameters are all fixed.
 */
#include "data/save/PlayerSettings.h"
#include "services/RemoteServicesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/rules/RulesTest.h"

#include <ranges>

using namespace Kestrun;
using Platform::AnalyticsParameters;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using AnalyticsTest = RulesTest;

// In seconds, 86400 of them, the unit in which the app is stepped.
constexpr double Day = 24 * 60 * 60;

/// As in "die_tier=1 die_side_id=4".
std::string Listed(const AnalyticsParameters& parameters) {
    std::string text;
    // The space is added only once there is text, so none leads the line. The values are variants,
    // hence the visit.
    for (const auto& [name, value] : parameters)
        text += fmt::format("{}{}={}", text.empty() ? "" : " ", name,
                            std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    return text;
}

// Keeps an event without parameters apart from one with an empty set: the first is listed as bare,
// the second as empty().
std::vector<std::string> Listed(const std::vector<Platform::AnalyticsEvent>& events) {
    std::vector<std::string> lines;
    lines.reserve(events.size());
    for (const auto& [name, parameters] : events)
        lines.push_back(parameters ? fmt::format("{}({})", name, Listed(*parameters)) : name);
    return lines;
}

TEST_F(AnalyticsTest, EventsWaitForTheRemoteServicesAndThenLeaveOneAFrame) {
    class FrameRecorder final : public Platform::IAnalyticsService {
    public:
        // Keyed by the frame, so two events in the same frame would overwrite each other. All four
        // names can survive only if each had a frame to itself, and the map's order is then the
        // order of sending.
        void LogEvent(const Platform::AnalyticsEvent& event) override { sent[Time::FrameCount()] = event.name; }
        std::map<std::int64_t, std::string> sent;
    };
    const auto& sent = App().Provide<Platform::IAnalyticsService>(std::make_unique<FrameRecorder>()).sent;

    AnalyticsManager::SendEvent("before_the_manager");
    CreateManagers();
    AnalyticsManager::Instance()->Init();
    AnalyticsManager::SendEvent("second");
    AnalyticsManager::SendEvent("third");
    // The manager is running, but the remote services are not, so even three seconds must let
    // nothing out.
    App().RunFor(3);
    EXPECT_THAT(sent, IsEmpty());

    RemoteServicesManager::Instance()->Init();
    App().RunFor(1.2);
    AnalyticsManager::SendEvent("after_a_rest");
    // With the queue empty, a single frame is enough for a new event to leave.
    App().Step();
    const auto names = std::views::values(sent);
    EXPECT_THAT(std::vector(names.begin(), names.end()),
                ElementsAre("before_the_manager", "second", "third", "after_a_rest"));
}

TEST_F(AnalyticsTest, ProgressDescribesThePlayerAtTheMomentOfSending) {
    Start();
    // Each source gets a digit of its own, so a mix-up would show in the sums. Soft money gains
    // 321 and loses 21 but ends at 400, so 100 was there from the start and belongs to no source;
    // hard money gains 654, loses 4 and ends at 660, from a start of 10.
    Shop().CreditBalance(CurrencyType::Soft, 1, CurrencySource::Bought);
    Shop().CreditBalance(CurrencyType::Soft, 20, CurrencySource::AdReward);
    Shop().CreditBalance(CurrencyType::Soft, 300, CurrencySource::Generated);
    Shop().CreditBalance(CurrencyType::Hard, 4, CurrencySource::Bought);
    Shop().CreditBalance(CurrencyType::Hard, 50, CurrencySource::AdReward);
    Shop().CreditBalance(CurrencyType::Hard, 600, CurrencySource::Generated);
    Shop().DebitBalance(CurrencyType::Soft, 21);
    Shop().DebitBalance(CurrencyType::Hard, 4);
    Heroes().UnlockHero(HeroID::deidre);
    Battles().SelectHero(*Heroes().GetHero(HeroID::deidre));
    Battles().UnlockWorld(1);
    Battles().UnlockLevel(1, 2);
    // Throws away the events caused by the preparation, so that only the probe is compared.
    TakeEvents();
    // Two days on, player_realtime reads 3, so it counts the first day as 1.
    App().Step(2 * Day);

    AnalyticsManager::SendEvent("probe", WithProgress::Yes);
    // Spent after sending but before the event is taken. The event must still say 400, which shows
    // that the values are read at the call.
    Shop().DebitBalance(CurrencyType::Soft, 400);
    EXPECT_THAT(Listed(TakeEvents()),
                ElementsAre("probe(player_realtime=3 player_lifetime=0 gameplay_count=0 iap_count=0 ad_count=0 "
                            "keys_amount=0 soft_state=400 iap_soft=1 ad_soft=20 game_soft=300 soft_spent=21 "
                            "hard_state=660 iap_hard=4 ad_hard=50 game_hard=600 hard_spent=4 stage_number=5 "
                            "hero_amount=1 hero_id=3 hero_tier=1 dice_amount=8 dice_tier=1 spells_used=0)"));
}

TEST_F(AnalyticsTest, StepsAreNumberedWithinARun) {
    using testing::AllOf, testing::EndsWith, testing::HasSubstr;
    Start();
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::Map);
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::UnlockDice);
    // No hero has been chosen yet, so the hero and its tier are sent as -1. The step numbers start
    // at 0, and start there again after the restart below.
    EXPECT_THAT(Listed(TakeEvents()),
                ElementsAre(AllOf(HasSubstr("hero_id=-1 hero_tier=-1"), EndsWith("id=0 type=map)")),
                            EndsWith("id=1 type=unblock_dice)")));
    Restart();
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::Iap);
    EXPECT_THAT(Listed(TakeEvents()), ElementsAre(EndsWith("id=0 type=iap)")));
}

TEST_F(AnalyticsTest, TheSpecialEventsCarryTheirParametersInOrder) {
    Start();
    SpecialOfferState offerState;
    offerState.dieB = 301;
    AnalyticsManager::SendEvent("bare");
    AnalyticsManager::SendEvent("empty", AnalyticsParameters());
    // One upgrade makes two events: one has the die in its name, the other has a common name and
    // the die as a parameter.
    AnalyticsManager::SendDieUpgradeEvent(*Dice().GetDie(103)->GetDieSide(1, 4));
    AnalyticsManager::SendHeroUpgradeEvent(GameData::GetHeroData(HeroID::jarvo));
    AnalyticsManager::SendStaminaSpentEvent(5);
    // The event carries the running total, so spending 5 and then 2 reports 5 and then 7.
    AnalyticsManager::SendStaminaSpentEvent(2);
    AnalyticsManager::SendSpecialOfferEvent(true, {.costType = CurrencyType::Hard, .bundleId = "pack"}, offerState);

    EXPECT_THAT(
        Listed(TakeEvents()),
        ElementsAre("bare", "empty()", "die_side_upgrade_103(die_tier=1 die_side_id=4)",
                    "die_side_upgrade(die_tier=1 die_side_id=4 die_id=103)", "upgrade_hero_2_0(stage_number=1)",
                    "stamina_count_lifetime(stamina_lifetime=5 player_lifetime=0 app_start=0 stage_number=1)",
                    "stamina_count_lifetime(stamina_lifetime=7 player_lifetime=0 app_start=0 stage_number=1)",
                    "new_offer_buy_pack(cost_type=Hard player_lifetime=0 game_soft=0 stage_number=1 die_b=301)"));
}

TEST_F(AnalyticsTest, EachLaterCalendarDayOfPlayCountsOnce) {
    // Ten minutes before midnight, so the twenty minutes below end at 00:10 on the next day.
    clock->SetUtcNow({2027, 3, 10, 23, 50});
    Start();
    AnalyticsManager::SendEvent("install_day");
    EXPECT_EQ(PlayerSettings::StatisticsDaysCount(), 0);

    App().Step(20 * 60);
    // The new day is not counted when the game is paused, only when it resumes, and a second
    // resume on the same day adds nothing.
    App().OnPause.Raise(true);
    EXPECT_EQ(PlayerSettings::StatisticsDaysCount(), 0);
    App().OnPause.Raise(false);
    App().OnPause.Raise(false);
    EXPECT_EQ(PlayerSettings::StatisticsDaysCount(), 1);

    // Five days pass with one start at their end, so the count rises by one, from 1 to 2.
    clock->Advance(5 * Day);
    Restart();
    AnalyticsManager::SendEvent("back_again");
    EXPECT_EQ(PlayerSettings::StatisticsDaysCount(), 2);
}

} // namespace
