#include "tutorial/TutorialGifts.h"

#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"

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
        Log::Error("The tutorials need die {}, which the content lacks.", dieID);
        return false;
    }
    if (dice.IsDieUnlocked(dieID))
        return false;
    dice.UnlockDie(dieID);
    dice.AddDieShards(dieID, die->TierRequiredShards(1));
    return true;
}

} // namespace Kestrun::TutorialGifts
