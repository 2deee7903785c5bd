/*
 * Fills a tile's two halves in one call, the picture in the reward view and the number in the
 * amount panel, so that they cannot speak of different things. Both references must be set before
 * the first call. Ids go to the picture alone, while a currency's type and a hero's tier go to
 * both.
 */
#include "screens/chests/contents/DropRateView.h"

#include "ui/rewards/AmountPanel.h"
#include "ui/rewards/RewardView.h"

namespace Kestrun {

void DropRateView::SetCurrency(CurrencyType currencyType, int amount) {
    rewardView->SetCurrency(currencyType);
    amountPanel->SetCurrencyAmount(currencyType, amount);
}

void DropRateView::SetCurrencyRange(CurrencyType currencyType, int rangeMin, int rangeMax) {
    rewardView->SetCurrency(currencyType);
    amountPanel->SetCurrencyRange(currencyType, rangeMin, rangeMax);
}

void DropRateView::SetHero(int heroID, int heroTier, int amount) {
    rewardView->SetHero(heroID, heroTier);
    amountPanel->SetHeroAmount(heroTier, amount);
}

// A chest with a single hero amount comes through here too, with both ends equal.
void DropRateView::SetHero(int heroID, int heroTier, int amountMin, int amountMax) {
    rewardView->SetHero(heroID, heroTier);
    amountPanel->SetHeroAmount(heroTier, amountMin, amountMax);
}

void DropRateView::SetShards(int dieID, int amount) {
    rewardView->SetShards(dieID);
    // Shards are counted as a currency of their own, so the panel is not told which die they
    // belong to.
    amountPanel->SetCurrencyAmount(CurrencyType::DieShards, amount);
}

void DropRateView::SetSpell(int spellID, int amount) {
    rewardView->SetSpell(spellID);
    amountPanel->SetAmount(amount);
}

} // namespace Kestrun
