/*
 * Decides whether the starter pack can still be had, and turns the end of its countdown into a
 * last chance that is saved, so that it outlasts a restart until the pack is ended.
 */
#include "shop/offers/StarterPackOffer.h"

#include "data/save/GameData.h"
#include "shop/ShopEvents.h"

namespace Kestrun::Shop::SpecialOffers {

StarterPackOffer::StarterPackOffer(ContentShop::ParsedSpecialOffer content, StarterPackState& state,
                                   Content::StarterPackType type)
    : SpecialOffer(std::move(content), state), type(type) {}

bool StarterPackOffer::IsDisplay() const {
    const AccountData& account = GameData::AccountData();
    const bool ownsPartOfIt = type == Content::StarterPackType::UnlimitedEnergyAndNoAds &&
                              (account.NoAdsActive() || account.NoEnergyActive());
    if (ownsPartOfIt || State().isEnd)
        return false;
    return SpecialOffer::Displayed() || State().isLastDisplay;
}

void StarterPackOffer::OnStarterPackTimeOut(bool showStarterPack) {
    // A purchase does not stop the countdown, so it may end on a pack already bought, which must
    // get no last showing.
    State().isLastDisplay = State().bought == 0;
    GameData::Save();
    if (showStarterPack)
        TryShowStarterPackLastTime();
}

void StarterPackOffer::TryShowStarterPackLastTime() {
    if (IsLastChance())
        ShopEvents::OnSpecialOfferWindowRequested.Raise(*this);
}

} // namespace Kestrun::Shop::SpecialOffers
