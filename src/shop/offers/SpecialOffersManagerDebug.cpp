/*
 * Opens, closes and hurries offers by rewriting the saved dates and counts that the normal code
 * reads. Per-day offers follow the weekday, so for them the clock is shifted instead, through
 * DebugOverrideTime. The public changes end in OffersChangedEvent, so that the shop can follow.
 */
#include "shop/offers/OfferPersonalisation.h"
#include "shop/offers/SpecialOffersManager.h"

namespace Kestrun::Shop::SpecialOffers {
namespace {

constexpr int DaysPerWeek = 7;

void SetDayClockAhead(TimeSpan span) {
    *SpecialOfferPerDay::DebugOverrideTime = span;
    SpecialOffersManager::OffersChangedEvent.Raise();
}

} // namespace

void SpecialOffersManager::DebugLockOffer(SpecialOffer& offer) {
    offer.State().appeared = DateTime::UnixEpoch();
    SaveAndNotify();
}

void SpecialOffersManager::DebugUnlockOffer(SpecialOffer& offer) {
    DebugUnlockSpecialOffer(offer);
    SaveAndNotify();
}

void SpecialOffersManager::DebugLockAllOffers() {
    for (const auto& offer : specialOffers)
        offer->State().appeared = DateTime::UnixEpoch();
    SaveAndNotify();
}

void SpecialOffersManager::DebugUnlockAllOffers() {
    for (const auto& offer : specialOffers)
        DebugUnlockSpecialOffer(*offer);
    SaveAndNotify();
}

void SpecialOffersManager::DebugUnlockSpecialOffer(SpecialOffer& offer) {
    // Cleared before UnlockOffer: with the timer flag still set no new countdown would start, and
    // with isEnd set the pack would stay hidden.
    if (IsStarterPack(offer)) {
        starterPackOffer->State().isLastDisplay = false;
        starterPackOffer->State().isEnd = false;
        starterPackOffer->SetExistTimer(false);
    }
    offer.State().bought = 0;
    OfferPersonalisation::Clear(offer);
    UnlockOffer(offer);
}

void SpecialOffersManager::DebugTimeToLeftForSpecialOffer(SpecialOffer& offer, float timeToLeft) {
    // Dated back so that the end falls right: with a duration of 60 and 5 minutes to leave,
    // appeared becomes 55 minutes ago.
    offer.State().appeared = Time::UtcNow().AddMinutes(static_cast<double>(timeToLeft) - offer.Content().duration);
    if (IsStarterPack(offer)) {
        // A running countdown aims at the former end; with the flag down it is stopped and
        // replaced.
        starterPackOffer->SetExistTimer(false);
        TrySetStarterPackTimer(offer, false);
    }
    SaveAndNotify();
}

void SpecialOffersManager::DebugTimeToLeftForDay(float timeToLeft) {
    const DateTime now = Time::UtcNow();
    const DateTime target = now.Date().AddDays(1).AddMinutes(-timeToLeft);
    SetDayClockAhead(*SpecialOfferPerDay::DebugOverrideTime + (target - now));
}

void SpecialOffersManager::DebugChangeDay(Weekday dayOfWeek) {
    SetDayClockAhead(GetNextDayOfWeek(dayOfWeek));
}

void SpecialOffersManager::DebugResetForDay() {
    SetDayClockAhead({});
}

TimeSpan SpecialOffersManager::GetNextDayOfWeek(Weekday targetDay) {
    // From Wednesday to Friday this gives 2; from Friday to Wednesday -2, which becomes 5; the
    // same day gives 0, which becomes 7.
    const int ahead = static_cast<int>(targetDay) - static_cast<int>(Time::UtcNow().DayOfWeek());
    return TimeSpan::FromDays(ahead > 0 ? ahead : ahead + DaysPerWeek);
}

} // namespace Kestrun::Shop::SpecialOffers
