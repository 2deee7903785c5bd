#pragma once

#include "content/ContentDice.h"
#include "content/ContentShop.h"
#include "content/enums/CurrencyType.h"
#include "core/Manager.h"
#include "data/CurrencySource.h"
#include "platform/IAnalyticsService.h"

#include <string>

namespace Kestrun {
class HeroData;
struct SpecialOfferState;
} // namespace Kestrun

namespace Kestrun::Analytics {

/// Whether an event carries the long list of parameters that describe how far the player has come.
enum class WithProgress : bool { No, Yes };

/// The steps that the "all_steps" event tells apart.
enum class AllStepsEventType {
    ShopEntry,
    DiceMenu,
    HeroMenu,
    Map,
    Pvp,
    DiceUpgrade,
    Iap,
    UnlockDice,
    CollectFreeItem,
    AdWatch,
    PlayBattle,
    UpgradeHero,
    TransformHeroCards
};

/// The only way in which the game reports analytics. Events may be sent before the manager exists; they wait in a
/// queue until the remote services are ready, and then leave it one a frame.
class AnalyticsManager final : public Core::Manager<AnalyticsManager> {
public:
    void Init() override;

    static void SendEvent(std::string eventName, WithProgress progress = WithProgress::No);
    static void SendEvent(std::string eventName, Platform::AnalyticsParameters parameters);
    static void SendAllStepsEvent(AllStepsEventType eventType);

    static void SendDieUpgradeEvent(const ContentDice::ParsedHeroDieSide& side);
    static void SendHeroUpgradeEvent(const HeroData& hero);
    static void SendStaminaEvent(std::string eventName);
    /// Also adds the amount to the lifetime total.
    static void SendStaminaSpentEvent(int amount);
    static void SendSpecialOfferEvent(bool bought, const ContentShop::ParsedSpecialOffer& offer,
                                      const SpecialOfferState& offerState);

    /// Counts a credit among the earnings of its source, and reports it.
    static void HandleCurrencyChange(CurrencyType currencyType, int amount, CurrencySource source);

private:
    void OnAwake() override;

    static void Enqueue(Platform::AnalyticsEvent event);
    void StartDrain();
    Routine DrainRoutine();

    RoutineHandle drain;
};

} // namespace Kestrun::Analytics

namespace Kestrun {
using Analytics::AllStepsEventType;
using Analytics::AnalyticsManager;
using Analytics::WithProgress;
} // namespace Kestrun
