/*
 * Grants a hero, a die or currency only as far as the player lacks it, so a repeated call adds
 * nothing while the player still has it.
 */
#include "tutorial/TutorialGifts.h"

#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "shop/ShopManager.h"

namespace Kestrun::TutorialGifts {

void UnlockFirstHero() {
    HeroManager& heroes = *HeroManager::Instance();
    if (!heroes.IsHeroUnlocked(HeroID::sir_ralf))
        heroes.UnlockHero(HeroID::sir_ralf);
}

bool TryUnlockDie(int dieID) {
    DieManager& dice = *DieManager::Instance();
    const Ref<Die> die = dice.GetDie(dieID);
    if (!die) {
        // An unknown die gives false, just like one already owned, so only the log tells the two
        // apart.
        Log::Error("The tutorials need die {}, which the content lacks.", dieID);
        return false;
    }
    if (dice.IsDieUnlocked(dieID))
        return false;
    dice.UnlockDie(dieID);
    dice.AddDieShards(dieID, die->TierRequiredShards(1));
    return true;
}

void TopUp(CurrencyType currency, int amount) {
    ShopManager& shop = *ShopManager::Instance();
    // For an amount of 100, a balance of 30 is credited 70; a balance of 120 gives -20, and
    // nothing is taken away.
    if (const int missing = amount - shop.GetBalance(currency); missing > 0)
        shop.CreditBalance(currency, missing, CurrencySource::Generated);
}

} // namespace Kestrun::TutorialGifts
