#include "shop/offers/OfferTrigger.h"

namespace Kestrun::Shop::SpecialOffers {

OfferTrigger::OfferTrigger(ContentShop::ParsedOfferTrigger content, OfferTriggerState& state)
    : content(std::move(content)), state(state) {}

bool OfferTrigger::TryTrigger() {
    // Meant: hits count during the cooldown too, so the first one after it may fire.
    if (++counter < content.value)
        return false;
    const DateTime now = Time::UtcNow();
    if (now < state.lastTrigger.AddMinutes(content.cooldown))
        return false;
    counter = 0;
    state.lastTrigger = now;
    return true;
}

void OfferTrigger::TryResetCooldown() {
    if (content.resetOnPurchase)
        state.lastTrigger = DateTime::UnixEpoch();
}

} // namespace Kestrun::Shop::SpecialOffers
