#pragma once

#include "core/Manager.h"
#include "shop/offers/OfferTrigger.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferPerDay.h"
#include "shop/offers/StarterPackOffer.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrun {
class Die;
class Hero;
} // namespace Kestrun

namespace Kestrun::Shop::SpecialOffers {

/// Holds the special offers and their triggers. When a trigger fires it brings up the offer that suits the player best;
/// it sells offers, and runs the starter pack's countdown. It asks for its windows through `ShopEvents`.
class SpecialOffersManager final : public Core::Manager<SpecialOffersManager> {
public:
    using Offers = std::vector<Ref<SpecialOffer>>;

    /// The offers on show have changed.
    static inline AppEvent<> OffersChangedEvent;
    /// For whoever sees an offer's time run out.
    static void NotifyTimeout() { OffersChangedEvent.Raise(); }

    void Init() override;

    // Each list is made when it is asked for, in the order of the content.
    Offers AllSpecialOffers() const;
    /// The timed offers on show, without the per-day offers and the starter pack.
    Offers DisplayedSpecialOffers() const;
    Offers PermanentSpecialOffers() const;
    /// Today's, and the mega pack while it is on show.
    std::vector<Ref<SpecialOfferPerDay>> SpecialOffersPerDay() const;

    /// None when the content has no pack of the configured type.
    const Ref<SpecialOffers::StarterPackOffer>& StarterPackOffer() const { return starterPackOffer; }
    bool IsStarterPackActive() const { return starterPackOffer && starterPackOffer->Displayed(); }
    /// Whether quitting should show the pack one last time.
    bool IsStarterPackLastChance() const { return starterPackOffer && starterPackOffer->IsLastChance(); }
    /// At start-up: resumes the countdown, and asks for the pack's window while it is on show.
    void TryShowStarterPack();
    /// Asks for the pack's window if there is a pack and this is its last chance.
    void TryShowStarterPackLastTime();
    /// The player has declined it at its last showing.
    void EndedStarterPack();

    /// Counts a hit of one of the `OfferTriggerIds`, about the hero and dice given. Until the tutorials are finished
    /// only hits for the starter pack count.
    void TryTrigger(std::string_view id, Ref<Hero> hero = {}, Ref<Die> dieH = {}, Ref<Die> dieA = {},
                    Ref<Die> dieB = {}, bool isStarterPack = false);
    /// Null for an id that the content lacks.
    OfferTrigger* GetTrigger(std::string_view id);

    /// Pays in hard currency, or hands over to the store. Nothing happens if the balance is short or the offer is over.
    void MakePurchase(SpecialOffer& offer);
    /// Takes the store's notice. One that is about no offer is ignored.
    void HandleSpecialOfferPurchase(const std::string& bundleId, bool status);

    void DebugLockOffer(SpecialOffer& offer);
    void DebugUnlockOffer(SpecialOffer& offer);
    void DebugLockAllOffers();
    void DebugUnlockAllOffers();
    /// Both leave so many minutes: of the offer, and of the day.
    void DebugTimeToLeftForSpecialOffer(SpecialOffer& offer, float timeToLeft);
    void DebugTimeToLeftForDay(float timeToLeft);
    void DebugChangeDay(Weekday dayOfWeek);
    void DebugResetForDay();
    /// From one to seven days.
    static TimeSpan GetNextDayOfWeek(Weekday targetDay);

private:
    void BuildOffers();
    void BuildTriggers();
    std::unique_ptr<SpecialOffer> CreateOffer(ContentShop::ParsedSpecialOffer row);
    std::unique_ptr<SpecialOffer> CreateStarterPack(ContentShop::ParsedSpecialOffer row);

    bool IsStarterPack(const SpecialOffer& offer) const { return &offer == starterPackOffer.Get(); }
    void UnlockOffer(SpecialOffer& offer);
    void TriggerOffer(SpecialOffer& offer);
    void TrySetStarterPackTimer(const SpecialOffer& offer, bool showStarterPack);

    void CompletePurchase(SpecialOffer& offer);
    void HandleStarterPackPurchase(const SpecialOffer& offer);
    void FollowChain(const SpecialOffer& bought);

    void DebugUnlockSpecialOffer(SpecialOffer& offer);
    static void SaveAndNotify();

    std::vector<std::unique_ptr<SpecialOffer>> specialOffers;
    std::map<std::string, OfferTrigger, std::less<>> triggers;
    Ref<SpecialOffers::StarterPackOffer> starterPackOffer;
    RoutineHandle starterPackTimer;
};

} // namespace Kestrun::Shop::SpecialOffers

namespace Kestrun {
using Shop::SpecialOffers::SpecialOffersManager;
}
