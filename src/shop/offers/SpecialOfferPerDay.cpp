/*
 * Ties an offer's sale to weekdays that are read once, at construction, from its trigger id. The
 * per-day answers go by DebugTime, the UTC clock plus a debug shift, whereas the mega pack has no
 * days and falls back on the timed behaviour of SpecialOffer, which ignores that shift. The
 * countdown text doubles as the detector of a new Sunday: GetTimeLeft has to be polled for the
 * change to be announced.
 */
#include "shop/offers/SpecialOfferPerDay.h"

#include "shop/offers/SpecialOffersManager.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Kestrun::Shop::SpecialOffers {
namespace {

/// The day that the next midnight begins, as a countdown last saw it.
AppWide<Weekday> lastDay;

// "monday" gives Monday and Sunday, "sunday" gives Sunday alone, and an id without "day" gives an
// empty list, which marks the mega pack.
std::vector<Weekday> DaysOnSale(std::string_view triggerId) {
    constexpr std::array<std::pair<std::string_view, Weekday>, 6> NamedDays{{{"monday", Weekday::Monday},
                                                                             {"tuesday", Weekday::Tuesday},
                                                                             {"wednesday", Weekday::Wednesday},
                                                                             {"thursday", Weekday::Thursday},
                                                                             {"friday", Weekday::Friday},
                                                                             {"saturday", Weekday::Saturday}}};
    if (!StringExtensions::Contains(triggerId, "day"))
        return {};
    for (const auto& [name, day] : NamedDays) {
        if (StringExtensions::ToLower(triggerId) == name)
            return {day, Weekday::Sunday};
    }
    return {Weekday::Sunday};
}

} // namespace

SpecialOfferPerDay::SpecialOfferPerDay(ContentShop::ParsedSpecialOffer content, SpecialOfferState& state)
    : SpecialOffer(std::move(content), state), availableDays(DaysOnSale(Content().triggerId)) {}

bool SpecialOfferPerDay::IsAvailableToday() const {
    return std::ranges::find(availableDays, DebugTime().DayOfWeek()) != availableDays.end();
}

DateTime SpecialOfferPerDay::DebugTime() {
    return Time::UtcNow() + *DebugOverrideTime;
}

bool SpecialOfferPerDay::Displayed() const {
    return IsMegaPack() ? SpecialOffer::Displayed() : IsAvailableToday();
}

std::optional<std::string> SpecialOfferPerDay::GetTimeLeft() const {
    if (!IsAvailableToday())
        return SpecialOffer::GetTimeLeft();

    const DateTime now = DebugTime();
    const DateTime midnight = now.Date().AddDays(1);
    // When a Sunday begins every offer goes on sale and none runs out, so nothing else would tell the shop.
    const Weekday tomorrow = midnight.DayOfWeek();
    // The exchange stands first so that the day is recorded on weekdays too. A listener that asks
    // for the time again during the event finds the day unchanged, so the event is not raised
    // twice.
    if (std::exchange(*lastDay, tomorrow) != tomorrow && tomorrow == Weekday::Monday)
        SpecialOffersManager::NotifyTimeout();
    return GetString(midnight - now);
}

} // namespace Kestrun::Shop::SpecialOffers
