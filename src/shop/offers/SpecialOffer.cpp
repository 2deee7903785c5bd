/*
 * Works out whether an offer is on show and how its time and price read. The timing derives from
 * the row's duration and the saved appeared and bought, so moving appeared is enough to open or
 * close a timed offer.
 */
#include "shop/offers/SpecialOffer.h"

#include "shop/store/StoreManager.h"

namespace Kestrun::Shop::SpecialOffers {

SpecialOffer::SpecialOffer(ContentShop::ParsedSpecialOffer content, SpecialOfferState& state)
    : content(std::move(content)), state(state) {}

bool SpecialOffer::Displayed() const {
    return content.duration != 0 && Time::UtcNow() <= EndTime();
}

bool SpecialOffer::Permanent() const {
    return content.duration == 0 && state.bought == 0;
}

std::optional<std::string> SpecialOffer::GetTimeLeft() const {
    if (content.duration == 0)
        return std::nullopt;
    return GetString(EndTime() - Time::UtcNow());
}

DateTime SpecialOffer::EndTime() const {
    // A duration of 90 from 10:00 ends at 11:30.
    return state.appeared.AddMinutes(content.duration);
}

std::string SpecialOffer::GetCostString() const {
    if (content.costType == CurrencyType::IAP)
        return StoreManager::Instance()->GetPriceText(content.id);
    return fmt::format("{} <sprite name=hard>", content.hardCost);
}

std::string SpecialOffer::GetString(TimeSpan span) {
    // An end already passed gives a negative span, which is shown as 00m 00s.
    span = std::max(span, TimeSpan());
    if (span.Days() > 0)
        return fmt::format("{}d {:02}h", span.Days(), span.Hours());
    if (span.Hours() > 0)
        return fmt::format("{}h {:02}m", span.Hours(), span.Minutes());
    return fmt::format("{:02}m {:02}s", span.Minutes(), span.Seconds());
}

} // namespace Kestrun::Shop::SpecialOffers
