#include "playtest/battles/RandomSetUp.h"

#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/spells/SpellManager.h"
#include "utility/collections/Collections.h"
#include "utility/collections/RandomPicks.h"

#include <fmt/ranges.h>

namespace Playtest {

using namespace Kestrun;
using IEnumerableExtensions::RandomElement;

namespace {

constexpr int SpellChargesDrawn = 4;

const ContentWorld::ParsedLevel& DrawLevel() {
    std::vector<const ContentWorld::ParsedLevel*> levels;
    for (const auto& world : ContentWorld::Instance().worlds) {
        for (const auto& level : world.levels)
            levels.push_back(&level);
    }
    return *RandomElement(levels);
}

Die& DrawWeapon(const ContentHeroes::ParsedDieSlot& slot, const std::vector<int>& taken) {
    std::vector<Die*> fitting;
    for (Die* die : DieManager::Instance()->DieList()) {
        if (Contains(slot.diceTypes, die->DieType()) && !Contains(taken, die->DieID()))
            fitting.push_back(die);
    }
    return Required(RandomElement(fitting), "die for a hero's slot");
}

void DrawUpgrades(Die& die) {
    DieData& record = GameData::GetDieData(die.DieID());
    record.ClearTiersData();
    const int topTier = Random::Range(0, die.MaxTier() + 1);
    for (int tier = 1; tier <= topTier; ++tier) {
        for (const Die::Side& side : die.GetDieSides(tier))
            record.GetDieTierData(tier).UnlockSide(static_cast<int>(side.dieSideID));
    }
}

std::vector<int> DrawDice(const Hero& hero) {
    std::vector<int> diceIDs;
    for (const auto& slot : hero.DiceSlots()) {
        Die& die = diceIDs.empty() ? *hero.HeroDie() : DrawWeapon(slot, diceIDs);
        DrawUpgrades(die);
        diceIDs.push_back(die.DieID());
    }
    return diceIDs;
}

void DrawSpells() {
    const auto spells = SpellManager::Instance()->SpellList();
    for (const Ref<Spell>& spell : spells) {
        while (spell->TryToUseCharge()) {
        }
    }
    for (int charge = 0; charge < SpellChargesDrawn; ++charge)
        RandomElement(spells)->AddCharges(1);
}

} // namespace

std::string SelectRandomBattle() {
    auto& battles = *BattleManager::Instance();
    const auto& level = DrawLevel();
    battles.SelectWorld(static_cast<int>(level.worldID));
    battles.SelectLevel(level.worldLevel);

    Hero& hero = *RandomElement(HeroManager::Instance()->HeroList());
    hero.Data().SetTier(Random::Range(1, hero.MaxTier() + 1));
    const std::vector<int> diceIDs = DrawDice(hero);
    hero.SelectDice(diceIDs);
    battles.SelectHero(hero);
    DrawSpells();

    return fmt::format("{} {}, {} at tier {} with dice {}", EnumName(level.worldID), level.worldLevel,
                       EnumName(hero.HeroID()), hero.Tier(), fmt::join(diceIDs, " "));
}

} // namespace Playtest
