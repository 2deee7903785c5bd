/*
 * Prepares the saved state for one battle and returns the `Outing` that goes with it. Both entry
 * points take the same steps: settle the hero's tier, draw dice for its slots, rewrite the
 * upgrades of those dice, then reset the spells. They differ in where the strengths come from,
 * which is chance in one and a stage number in the other.
 */
#include "playtest/battles/RandomSetUp.h"

#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/spells/SpellManager.h"
#include "utility/collections/Collections.h"
#include "utility/collections/RandomPicks.h"

#include <algorithm>

namespace Playtest {

using namespace Kestrun;
using IEnumerableExtensions::RandomElement;

namespace {

constexpr int SpellChargesDrawn = 4;
constexpr int MostSideUpgrades = 17;

// Roughly what `playtest campaign` reports for a first attempt.
int ParHeroTier(int stage) {
    // Whole division, so stage 5 gives tier 4. The caller clamps the result to the tiers that the
    // hero has.
    return 2 + stage / 2;
}

int ParSideUpgrades(int stage) {
    // The product has to come before the division, as 7 / 20 alone is 0. Stage 10 gives 1 + 70 /
    // 20 = 4.
    return 1 + stage * 7 / 20;
}

Die& DrawWeapon(const ContentHeroes::ParsedDieSlot& slot, const std::vector<int>& taken) {
    std::vector<Die*> fitting;
    for (Die* die : DieManager::Instance()->DieList()) {
        if (Contains(slot.diceTypes, die->DieType()) && !Contains(taken, die->DieID()))
            fitting.push_back(die);
    }
    return Required(RandomElement(fitting), "die for a hero's slot");
}

std::vector<int> DrawDice(const Hero& hero) {
    std::vector<int> diceIDs;
    // The first slot takes the hero's own die. Each later one is told which IDs are taken, so no
    // die is drawn twice.
    for (const auto& slot : hero.DiceSlots())
        diceIDs.push_back(diceIDs.empty() ? hero.HeroDie()->DieID() : DrawWeapon(slot, diceIDs).DieID());
    return diceIDs;
}

/// Leaves the die with so many sides bought, the cheapest first.
void SetUpgrades(int dieID, int count) {
    const Die& die = *DieManager::Instance()->GetDie(dieID);
    DieData& record = GameData::GetDieData(dieID);
    record.ClearTiersData();
    for (int tier = 1; tier <= die.MaxTier(); ++tier) {
        for (const Die::Side& side : die.GetDieSides(tier)) {
            // The count is shared by all tiers, so the next tier gets what the last one left over.
            // A count above the number of sides unlocks them all.
            if (count-- > 0)
                record.GetDieTierData(tier).UnlockSide(static_cast<int>(side.dieSideID));
        }
    }
}

void DrawSpells(int charges) {
    const auto spells = SpellManager::Instance()->SpellList();
    for (const Ref<Spell>& spell : spells) {
        // Uses up the charges one by one until the spell refuses. Without this, old charges would
        // add to the drawn ones, and a draw of 0 would change nothing.
        while (spell->TryToUseCharge()) {
        }
    }
    for (int charge = 0; charge < charges; ++charge)
        RandomElement(spells)->AddCharges(1);
}

} // namespace

Outing SetUpAnyBattle() {
    const Level* level = RandomElement(AllLevels());
    Hero& hero = *RandomElement(HeroManager::Instance()->HeroList());
    hero.Data().SetTier(Random::Range(1, hero.MaxTier() + 1));
    const std::vector<int> dice = DrawDice(hero);
    for (const int die : dice)
        SetUpgrades(die, Random::Range(0, MostSideUpgrades + 1));
    DrawSpells(SpellChargesDrawn);
    return {StageOf(*level), hero.HeroID(), dice};
}

Outing SetUpBattleAtPar(const Level& level, HeroID heroID, int parStage) {
    const auto& heroes = *HeroManager::Instance();
    Hero& hero = heroID == HeroID::None ? *RandomElement(heroes.HeroList()) : *heroes.GetHero(heroID);
    hero.Data().SetTier(std::clamp(ParHeroTier(parStage), 1, hero.MaxTier()));
    const std::vector<int> dice = DrawDice(hero);
    for (const int die : dice)
        SetUpgrades(die, ParSideUpgrades(parStage));
    DrawSpells(0);
    return {StageOf(level), hero.HeroID(), dice};
}

} // namespace Playtest
