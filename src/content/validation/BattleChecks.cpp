/*
 * Checks the battle tables within themselves and against each other. Each entry point reads its
 * table through Instance() and tests it as a whole, such as for repeated ids or enum values
 * without a row; where single rows have rules of their own, they go to helpers under a checker
 * that names the row. References lead across tables, from heroes to dice, characters and cards and
 * from enemies to characters and dice, so a row can fail because of a gap in another table.
 */
#include "content/ContentConstants.h"
#include "content/ContentDice.h"
#include "content/ContentEnemies.h"
#include "content/ContentHeroes.h"
#include "content/ContentSpells.h"
#include "content/ContentWorld.h"
#include "content/validation/Checker.h"
#include "utility/collections/Collections.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>

namespace Content {
namespace {

using Dice = ContentDice;

constexpr std::size_t SlotsOfAHero = 3;

// A whole die must list the DieSideID values completely and in enum order; a missing or surplus
// side fails as well. A partial list may leave sides out and take any order, so V, II passes when
// wholeDie is false and fails when it is true, but no side may appear twice.
template <class Side>
void CheckSides(const Checker& check, const std::vector<Side>& sides, bool wholeDie) {
    if (wholeDie) {
        check.Expect(std::ranges::equal(sides, EnumValues<DieSideID>, {}, &Side::dieSideID),
                     "the sides must be I to VI, in order");
    } else {
        check.Unique(sides, &Side::dieSideID, "side");
    }
    for (const Side& side : sides) {
        for (const DieActionType type : {side.actionFirst.actionType, side.actionSecond.actionType})
            check.Expect(type != DieActionType::empty_enum_1, "side {} has the action {}", side.dieSideID, type);
    }
}

// Tier 0 has to define the whole die, while later tiers may list just some sides. Tiers count up
// from 0 without gaps: 0, 1, 3, 4 gives one mistake, for 3 standing where 2 belongs, since
// Consecutive then goes on to expect 4.
void CheckHeroDie(const Checker& check, const Dice::ParsedHeroDie& die) {
    check.Expect(die.dieType != DieType::None && die.dieType != DieType::Enemy, "its type is {}", die.dieType);
    check.Consecutive(die.heroDieTiers, &Dice::ParsedHeroDieTier::dieTier, 0, "tier");
    for (const auto& tier : die.heroDieTiers)
        CheckSides(check.Row("tier", tier.dieTier), tier.dieSides, tier.dieTier == 0);
}

void CheckEnemyDice(const Checker& check, const Dice& dice) {
    check.Unique(dice.enemiesDice, &Dice::ParsedDie::dieID, "enemy die");
    for (const auto& die : dice.enemiesDice)
        CheckSides(check.Row("enemy die", die.dieID), die.enemyDieSides, true);

    // Both variants are tied to a base die by dieID, and may list fewer sides than that die, which
    // must be whole.
    for (const auto& [name, variant] :
         {std::pair{"easier die", &dice.enemiesDiceA}, {"harder die", &dice.enemiesDiceB}}) {
        for (const auto& die : *variant) {
            const Checker row = check.Row(name, die.dieID);
            row.Exists(FindBy(dice.enemiesDice, &Dice::ParsedDie::dieID, die.dieID), "enemy die", die.dieID);
            CheckSides(row, die.enemyDieSides, false);
        }
    }
}

void CheckSymbols(const Checker& check, const Dice& dice) {
    check.Unique(dice.actionTypes, &Dice::ParsedActionType::type, "action type");
    for (const DieActionType type : EnumValues<DieActionType>) {
        // These two values need no row; a value added to the enum needs one before the content
        // passes.
        if (type != DieActionType::None && type != DieActionType::empty_enum_1)
            check.Exists(dice.GetActionType(type), "action type", type);
    }

    check.Unique(dice.entityEffects, &Dice::ParsedEntityEffect::effectID, "effect");
    for (const EntityEffectType type : EnumValues<EntityEffectType>) {
        if (type != EntityEffectType::None && type != EntityEffectType::UseDieTwice)
            check.Exists(dice.GetEntityEffect(type), "effect", type);
    }

    using enum DieActionKeyword;
    check.Unique(dice.actionKeywords, &Dice::ParsedActionKeyword::keyword, "keyword");
    for (const DieActionKeyword keyword : EnumValues<DieActionKeyword>) {
        const auto* const row = dice.GetActionKeyword(keyword);
        check.Exists(row, "keyword", keyword);
        // The test of row avoids a null dereference, as a missing keyword is reported above
        // without leaving the loop. The keywords listed here need at least one value; what it
        // holds is not looked at.
        if (row && Contains(std::array{Keen, Sharp, Composed, Blitz, Lucky}, keyword))
            check.Expect(!row->values.empty(), "keyword {} needs a value", keyword);
    }
}

void CheckHero(const Checker& check, const ContentHeroes::ParsedHero& hero) {
    check.Exists(hero.HeroDie(), "die", hero.heroDieID);
    check.Exists(ContentWorld::Instance().GetCharacter(hero.CharacterID()), "character", hero.CharacterID());
    check.Expect(hero.heroSlots.size() == SlotsOfAHero, "it needs {} slots", SlotsOfAHero);
    check.Consecutive(hero.heroTiers, &ContentHeroes::ParsedHeroTier::tierID, 1, "tier");

    const auto& cards = ContentHeroes::Instance().heroCards;
    for (const auto& tier : hero.heroTiers) {
        // A tier with a duplicateCost of 0 skips the lookup, so its duplicateTier may hold a
        // number that no card has.
        if (tier.duplicateCost > 0) {
            const auto* const card = FindBy(cards, &ContentHeroes::ParsedHeroCard::cardTier, tier.duplicateTier);
            check.Row("tier", tier.tierID).Exists(card, "card tier", tier.duplicateTier);
        }
    }
}

// Tests the whole list, also past the needed count: with needed at 1, the values 3 and x fail
// because of the second, while 3 and 4 pass.
void CheckNumbers(const Checker& check, const std::vector<std::string>& values, std::size_t needed) {
    const auto isNumber = [](const std::string& value) { return StringExtensions::ToNullInt(value).has_value(); };
    check.Expect(values.size() >= needed && std::ranges::all_of(values, isNumber), "it needs {} whole number(s)",
                 needed);
}

// Decides by effect type what effectValues must hold: the first group is not checked, then come
// one number, two numbers, or an enemy id in the first entry. An effect that is not listed is
// itself a mistake, so a new one needs a case here before an enemy can start with it.
void CheckPassive(const Checker& check, const ContentEnemies::ParsedEnemyEffect& effect) {
    using enum EntityEffectType;
    switch (effect.effectType) {
    case Taunt:
    case MagicBarrier:
    case Coward: return;
    case Drunk:
    case Thorny:
    case Heavy:
    case Hybrid: return CheckNumbers(check, effect.effectValues, 1);
    case ToxicBlast:
    case Rabid:
    case Blooming: return CheckNumbers(check, effect.effectValues, 2);
    case Cursed:
    case Weed:
    case SpawnWeed: {
        const std::string spawn = effect.effectValues.empty() ? "" : effect.effectValues.front();
        return check.Exists(ContentEnemies::Instance().GetEnemy(spawn), "enemy", spawn);
    }
    default: return check.Expect(false, "no enemy can start with it");
    }
}

} // namespace

void CheckConstants(const Checker& check) {
    const ContentConstants& constants = ContentConstants::Instance();
    for (const int dieID : constants.startDiceIDs) {
        const auto* const die = Dice::Instance().GetHeroDie(dieID);
        // A missing die and a die without tier 1 end in the same mistake; the guard keeps
        // GetDieTier from being called through a null pointer.
        check.Exists(die ? die->GetDieTier(1) : nullptr, "tier 1 of the starting die", dieID);
    }
    for (const int spellID : constants.startSpellIDs)
        check.Exists(ContentSpells::Instance().GetSpell(static_cast<SpellID>(spellID)), "starting spell", spellID);

    const int raterLevel = constants.raterTriggerStageID;
    check.Exists(ContentWorld::Instance().GetLevel(raterLevel), "level for the rating prompt with the id", raterLevel);
    check.Expect(constants.venomMulti >= 1 && constants.invigorateMulti >= 1,
                 "venomMulti and invigorateMulti are divisors, and must be at least 1");
    check.Expect(StringExtensions::ToDecimal(constants.energyRegen) > 0, "energyRegen must be a number above 0");
}

void CheckDice(const Checker& check) {
    const Dice& dice = Dice::Instance();
    check.Unique(dice.heroesDice, &Dice::ParsedDie::dieID, "die");
    for (const auto& die : dice.heroesDice)
        CheckHeroDie(check.Row("die", die.dieID), die);
    CheckEnemyDice(check, dice);
    CheckSymbols(check, dice);
}

void CheckHeroes(const Checker& check) {
    const ContentHeroes& table = ContentHeroes::Instance();
    check.Unique(table.heroes, &ContentHeroes::ParsedHero::heroID, "hero");
    // Goes from the enum to the table, because walking the rows could not show which hero is
    // missing.
    for (const HeroID heroID : EnumValues<HeroID>) {
        if (heroID != HeroID::None)
            check.Exists(table.GetHero(heroID), "hero", heroID);
    }
    for (const auto& hero : table.heroes)
        CheckHero(check.Row("hero", hero.heroID), hero);
    check.Consecutive(table.heroCards, &ContentHeroes::ParsedHeroCard::cardTier, 1, "card tier");
}

void CheckEnemies(const Checker& check) {
    const auto& enemies = ContentEnemies::Instance().enemies;
    check.Unique(enemies, &ContentEnemies::ParsedEnemy::enemyID, "enemy");
    for (const auto& enemy : enemies) {
        const Checker row = check.Row("enemy", enemy.enemyID);
        row.Exists(ContentWorld::Instance().GetCharacter(enemy.characterID), "character", enemy.characterID);
        row.Expect(enemy.enemyHealth > 0, "it has no health");
        for (const int dieID : enemy.enemyDiceIDs)
            row.Exists(FindBy(Dice::Instance().enemiesDice, &Dice::ParsedDie::dieID, dieID), "enemy die", dieID);
        // The effect's checker is made from the enemy's, so its messages name the enemy first and
        // then the effect.
        for (const auto& effect : enemy.enemyEffects)
            CheckPassive(row.Row("effect", effect.effectType), effect);
    }
}

void CheckSpells(const Checker& check) {
    const ContentSpells& table = ContentSpells::Instance();
    check.Unique(table.spells, &ContentSpells::ParsedSpell::spellID, "spell");
    for (const SpellID spellID : EnumValues<SpellID>) {
        if (spellID != SpellID::None)
            check.Exists(table.GetSpell(spellID), "spell", spellID);
    }
}

} // namespace Content
