/*
 * Queues analytics events and passes them to the platform service once the remote services are
 * ready. The Send methods put a name and parameters together and end in Enqueue, which also sees
 * to the day count and starts the drain if a manager exists. One drain routine at a time empties
 * the queue in order, one event per frame. Along the way the lifetime totals for currency, energy
 * and days are kept in PlayerSettings, and some events report them.
 */
#include "services/analytics/AnalyticsManager.h"

#include "data/clock/ServerTime.h"
#include "data/records/SaturatingAdd.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "services/RemoteServicesManager.h"
#include "services/analytics/ProgressParameters.h"

#include <deque>
#include <utility>

namespace Kestrun::Analytics {
namespace {

using Platform::AnalyticsParameters;

constexpr float StatusPollSeconds = 1.f;

// Kept apart from the manager, so events can be queued before there is one; Init then starts the
// drain for them.
struct State {
    std::deque<Platform::AnalyticsEvent> queue;
    // Holds back only CountDayOnce. A return from pause calls CountDay whatever this says.
    bool dayWasCounted = false;
    std::int64_t nextAllStepsID = 0;
};

AppWide<State> state;

// An enumerator added without a case here would be sent with an empty type.
const char* TypeText(AllStepsEventType eventType) {
    using enum AllStepsEventType;
    switch (eventType) {
    case ShopEntry: return "shop_entry";
    case DiceMenu: return "dice_menu";
    case HeroMenu: return "hero_menu";
    case Map: return "map";
    case Pvp: return "pvp";
    case DiceUpgrade: return "dice_upgrade";
    case Iap: return "iap";
    // The reports know it by this spelling.
    case UnlockDice: return "unblock_dice";
    case CollectFreeItem: return "collect_free_item";
    case AdWatch: return "ad_watch";
    case PlayBattle: return "play_battle";
    case UpgradeHero: return "upgrade_hero";
    case TransformHeroCards: return "transform_hero_cards";
    }
    return "";
}

/// Counts the days on which the game was played. That of the first start is not one of them.
void CountDay() {
    state->dayWasCounted = true;
    // Its first reading fixes the date of the first start.
    PlayerSettings::StatisticsDateStart();

    const DateTime today = ServerTime::UtcNow().Date();
    // Makes repeated calls harmless: the first call on a UTC day stores that day below, and a
    // second one finds it and stops here.
    if (PlayerSettings::StatisticsDateLast().Date() == today)
        return;
    PlayerSettings::SetStatisticsDateLast(today);
    PlayerSettings::SetStatisticsDaysCount(PlayerSettings::StatisticsDaysCount() + 1);
    PlayerSettings::Save();
}

void CountDayOnce() {
    // An event that comes before the clock exists leaves the counting to the next one.
    if (!state->dayWasCounted && ServerTime::HasInstance())
        CountDay();
}

// Each source has its own lifetime total. The saturating sum stops at the limit of the type, where
// a plain one would overflow.
void CountSoft(int amount, CurrencySource source) {
    using Stats = PlayerSettings;
    using enum CurrencySource;
    switch (source) {
    case Bought: return Stats::SetStatisticsSoftBought(SaturatingAdd(Stats::StatisticsSoftBought(), amount));
    case AdReward: return Stats::SetStatisticsSoftAdReward(SaturatingAdd(Stats::StatisticsSoftAdReward(), amount));
    case Generated: return Stats::SetStatisticsSoftGenerated(SaturatingAdd(Stats::StatisticsSoftGenerated(), amount));
    }
}

void CountHard(int amount, CurrencySource source) {
    using Stats = PlayerSettings;
    using enum CurrencySource;
    switch (source) {
    case Bought: return Stats::SetStatisticsHardBought(SaturatingAdd(Stats::StatisticsHardBought(), amount));
    case AdReward: return Stats::SetStatisticsHardAdReward(SaturatingAdd(Stats::StatisticsHardAdReward(), amount));
    case Generated: return Stats::SetStatisticsHardGenerated(SaturatingAdd(Stats::StatisticsHardGenerated(), amount));
    }
}

} // namespace

void AnalyticsManager::OnAwake() {
    lifetimeSubscriptions += Application::Current().OnPause.Subscribe([this](bool paused) {
        // Goes past the once-only flag, so a game left open overnight counts the new day when the
        // player comes back.
        if (!paused && IsInitialized())
            CountDay();
    });
}

void AnalyticsManager::Init() {
    Manager::Init();
    StartDrain();
}

// The progress values are read now and not when the queue is emptied, so they describe the moment
// of the event even if it waits long.
void AnalyticsManager::SendEvent(std::string eventName, WithProgress progress) {
    if (progress == WithProgress::Yes)
        SendEvent(std::move(eventName), ProgressParameters());
    else
        Enqueue({std::move(eventName), std::nullopt});
}

void AnalyticsManager::SendEvent(std::string eventName, AnalyticsParameters parameters) {
    Enqueue({std::move(eventName), std::move(parameters)});
}

void AnalyticsManager::SendAllStepsEvent(AllStepsEventType eventType) {
    // Enqueue counts the day too, but only after the parameters below have been gathered, which
    // would be too late for a day count among them.
    CountDayOnce();
    AnalyticsParameters parameters = ProgressParameters();
    // The first such event gets 0, the next 1. The number is not saved here, so it starts again
    // with a new State.
    parameters.push_back({"id", state->nextAllStepsID++});
    parameters.push_back({"type", TypeText(eventType)});
    SendEvent("all_steps", std::move(parameters));
}

void AnalyticsManager::SendDieUpgradeEvent(const ContentDice::ParsedHeroDieSide& side) {
    AnalyticsParameters parameters{{"die_tier", side.dieTier}, {"die_side_id", static_cast<int>(side.dieSideID)}};
    // Sent twice, under a name of its own and under a common one. A dieID of 7 gives
    // die_side_upgrade_7 with two parameters, then die_side_upgrade with die_id as a third. The
    // first call must copy the parameters, since the second still needs them.
    SendEvent(fmt::format("die_side_upgrade_{}", side.dieID), parameters);
    parameters.push_back({"die_id", side.dieID});
    SendEvent("die_side_upgrade", std::move(parameters));
}

void AnalyticsManager::SendHeroUpgradeEvent(const HeroData& hero) {
    // Hero 3 at tier 2 is sent as upgrade_hero_3_2.
    SendEvent(fmt::format("upgrade_hero_{}_{}", static_cast<int>(hero.HeroID()), hero.UnlockedTier()), {StageNumber()});
}

void AnalyticsManager::SendStaminaEvent(std::string eventName) {
    SendEvent(std::move(eventName), {StageNumber()});
}

void AnalyticsManager::SendStaminaSpentEvent(int amount) {
    // Added before the event is built, so the event includes this amount: 40 spent so far and 5
    // now are reported as 45.
    PlayerSettings::SetStatisticsEnergySpent(SaturatingAdd(PlayerSettings::StatisticsEnergySpent(), amount));
    SendEvent("stamina_count_lifetime", {{"stamina_lifetime", PlayerSettings::StatisticsEnergySpent()},
                                         {"player_lifetime", PlayerSettings::StatisticsDaysCount()},
                                         {"app_start", PlayerSettings::StatisticsAppStarts()},
                                         StageNumber()});
}

void AnalyticsManager::SendSpecialOfferEvent(bool bought, const ContentShop::ParsedSpecialOffer& offer,
                                             const SpecialOfferState& offerState) {
    AnalyticsParameters parameters{{"cost_type", EnumName(offer.costType)},
                                   {"player_lifetime", PlayerSettings::StatisticsDaysCount()},
                                   {"game_soft", PlayerSettings::StatisticsSoftGenerated()},
                                   StageNumber()};
    // A die that the offer lacks is left out, so the NoDie marker does not turn up in the reports
    // as a die.
    if (offerState.dieA != SpecialOfferState::NoDie)
        parameters.push_back({"die_a", offerState.dieA});
    if (offerState.dieB != SpecialOfferState::NoDie)
        parameters.push_back({"die_b", offerState.dieB});
    SendEvent((bought ? "new_offer_buy_" : "new_offer_tap_") + offer.bundleId, std::move(parameters));
}

void AnalyticsManager::HandleCurrencyChange(CurrencyType currencyType, int amount, CurrencySource source) {
    // Only gains count; spending and empty changes neither touch the totals nor send an event.
    if (amount <= 0)
        return;
    // Keys have no lifetime total, so there is nothing to add or save for them.
    if (currencyType == CurrencyType::Key) {
        SendEvent("get_key");
    } else if (currencyType == CurrencyType::Soft) {
        CountSoft(amount, source);
        PlayerSettings::Save();
        SendEvent("soft_earned");
    } else if (currencyType == CurrencyType::Hard) {
        CountHard(amount, source);
        PlayerSettings::Save();
        SendEvent("hard_earned");
    }
}

void AnalyticsManager::Enqueue(Platform::AnalyticsEvent event) {
    CountDayOnce();
    state->queue.push_back(std::move(event));
    if (HasInstance())
        Instance()->StartDrain();
}

void AnalyticsManager::StartDrain() {
    // A second drain would compete for the same queue. Enqueue calls this for each event while a
    // manager exists, so an event that comes after a drain has ended starts a new one.
    if (!drain.IsRunning() && !state->queue.empty())
        drain = StartRoutine(DrainRoutine());
}

Routine AnalyticsManager::DrainRoutine() {
    // After a failed start-up this waits for good, and nothing is sent in this run.
    while (RemoteServicesManager::Status() != RemoteServicesStatus::Ready)
        co_await WaitForSeconds(StatusPollSeconds);

    // Events added during the wait for a frame are picked up by this same loop. Only this routine
    // removes events, so the queue cannot have become empty after the wait.
    while (!state->queue.empty()) {
        co_await NextFrame();
        // The event leaves the queue before the service gets it, so a call that throws loses this
        // one event and does not have it sent again.
        const Platform::AnalyticsEvent event = std::move(state->queue.front());
        state->queue.pop_front();
        Service<Platform::IAnalyticsService>().LogEvent(event);
    }
}

} // namespace Kestrun::Analytics
