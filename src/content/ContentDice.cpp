/*
 * Describes the dice, actions, keywords and effects to the archive, looks them up and words their
 * descriptions. The enemies' dice come in a baseline and two variants, which the archive supplies
 * as replacements. FillDerived turns these into full lists and writes the IDs of dice and tiers
 * into their sides, so it has to run after the archive has filled the fields and before the
 * lookups are used. EnemiesDice then picks the list for the remote difficulty, and GetEnemyDie
 * searches that one.
 */
#include "content/ContentDice.h"

#include "content/ContentHeroes.h"
#include "content/remote/RemoteConfig.h"
#include "localization/LocalizationManager.h"
#include "utility/collections/Collections.h"

#include <optional>

namespace Content {
namespace {

using EnemyDie = ContentDice::ParsedEnemyDie;
using DieSide = ContentDice::ParsedDieSide;

// A template because a vector of hero sides isn't a vector of the base type, though the address of
// each side converts. The pointers lead into the given vector and last only as long as its
// elements stay where they are.
template <class Side>
std::vector<const DieSide*> PointersTo(const std::vector<Side>& sides) {
    std::vector<const DieSide*> pointers;
    pointers.reserve(sides.size());
    for (const Side& side : sides)
        pointers.push_back(&side);
    return pointers;
}

/// The baseline dice with some sides replaced. A replacement for something that the baseline lacks is kept, for the
/// content checks to name.
std::vector<EnemyDie> Overlaid(std::vector<EnemyDie> dice, const std::vector<EnemyDie>& replacements) {
    for (const EnemyDie& replacement : replacements) {
        // Looked up anew for each replacement, since push_back may move the dice and leave an
        // older pointer dangling.
        EnemyDie* const die = FindBy(dice, &EnemyDie::dieID, replacement.dieID);
        if (!die) {
            dice.push_back(replacement);
            continue;
        }
        for (const DieSide& side : replacement.enemyDieSides) {
            // Replaces the whole side, not single fields. If a die has six sides and the
            // replacement names one of them, the other five keep their baseline values. An unknown
            // side ID adds a side.
            DieSide* const old = FindBy(die->enemyDieSides, &DieSide::dieSideID, side.dieSideID);
            (old ? *old : die->enemyDieSides.emplace_back()) = side;
        }
    }
    return dice;
}

/// The second number in the description of a stance that has one.
std::optional<int> StanceParameter(EntityEffectType effect) {
    // Effects outside these three cases have no second number, and the empty result sends the
    // callers to their ordinary wording.
    switch (effect) {
    case EntityEffectType::Stance2: return ContentHeroes::Instance().heroVizago.yellowRerollCost;
    case EntityEffectType::Stance3: return ContentHeroes::Instance().heroVizago.redStaminaReduction;
    case EntityEffectType::Stance4: return ContentHeroes::Instance().heroVizago.greenStaminaCost;
    default: return std::nullopt;
    }
}

} // namespace

void ContentDice::ParsedDieAction::Describe(Archive& archive) {
    archive.Field("actionType", actionType);
    archive.Field("actionValue", actionValue);
    archive.Field("actionKeywords", actionKeywords);
}

std::vector<DieActionKeyword> ContentDice::ParsedDieSide::SideKeywords() const {
    std::vector<DieActionKeyword> keywords;
    // Keeps the order of first appearance: Keen and Sharp on the first action with Sharp and Lucky
    // on the second give Keen, Sharp, Lucky.
    for (const ParsedDieAction* action : {&actionFirst, &actionSecond}) {
        for (const DieActionKeyword keyword : action->actionKeywords) {
            if (!Contains(keywords, keyword))
                keywords.push_back(keyword);
        }
    }
    return keywords;
}

void ContentDice::ParsedDieSide::Describe(Archive& archive) {
    archive.Field("dieSideID", dieSideID);
    archive.Field("sideTarget", sideTarget);
    archive.Field("sideTargetEntity", sideTargetEntity);
    archive.Field("actionFirst", actionFirst);
    archive.Field("actionSecond", actionSecond);
    archive.Field("sideStaminaCost", sideStaminaCost);
}

const ContentDice::ParsedHeroDieSide* ContentDice::ParsedHeroDieTier::GetDieSide(DieSideID sideID) const {
    return FindBy(dieSides, &ParsedDieSide::dieSideID, sideID);
}

void ContentDice::ParsedHeroDieTier::Describe(Archive& archive) {
    archive.Field("dieTier", dieTier);
    archive.Field("dieSides", dieSides);
    archive.Field("tierUnlockShards", tierUnlockShards);
    archive.Field("sideUnlockSoft", sideUnlockSoft);
    archive.Field("sideUnlockXp", sideUnlockXp);
}

std::vector<const DieSide*> ContentDice::ParsedHeroDie::DieSides() const {
    // A hero die is represented by the sides of its tier 0, whatever tier the player has reached.
    return PointersTo(Required(GetDieTier(0), "tier 0 of the die {}", dieID).dieSides);
}

const ContentDice::ParsedHeroDieTier* ContentDice::ParsedHeroDie::GetDieTier(int dieTier) const {
    return FindBy(heroDieTiers, &ParsedHeroDieTier::dieTier, dieTier);
}

void ContentDice::ParsedHeroDie::Describe(Archive& archive) {
    archive.Field("dieID", dieID);
    archive.Field("dieType", dieType);
    archive.Field("dieName", dieName);
    archive.Field("dieNameTranslationID", dieNameTranslationID);
    archive.Field("dieIconSprite", dieIconSprite);
    archive.Field("heroDieTiers", heroDieTiers);
}

std::vector<const DieSide*> ContentDice::ParsedEnemyDie::DieSides() const {
    return PointersTo(enemyDieSides);
}

void ContentDice::ParsedEnemyDie::Describe(Archive& archive) {
    archive.Field("dieID", dieID);
    archive.Field("dieType", dieType);
    archive.Field("enemyDieSides", enemyDieSides);
}

void ContentDice::ParsedActionType::Describe(Archive& archive) {
    archive.Field("type", type);
    archive.Field("descTranslationID", descTranslationID);
    archive.Field("actionSpriteName", actionSpriteName);
}

std::string ContentDice::ParsedActionKeyword::NameTranslation() const {
    // The ID serves as its own fallback, so a missing translation shows up as the bare ID.
    return TranslateOr(nameTranslationID, nameTranslationID);
}

std::string ContentDice::ParsedActionKeyword::DescTranslation() const {
    // Returns before the values are read, so a keyword without a translation may have an empty
    // list.
    if (!LocalizationManager::Has(descTranslationID))
        return descTranslationID;

    using enum DieActionKeyword;
    switch (keyword) {
    case Keen:
    case Sharp:
    // The keywords with a number need at least one value; at throws on an empty list.
    case Composed: return Translate(descTranslationID, values.at(0));
    case Blitz:
    // The value is a multiplier and the text shows the gain over 1: 1.5 becomes "50%".
    case Lucky: return Translate(descTranslationID, fmt::format("{}%", (values.at(0) - 1.f) * 100.f));
    // The other keywords get visible placeholders in place of numbers.
    default: return Translate(descTranslationID, "[X]", "[Y]");
    }
}

void ContentDice::ParsedActionKeyword::Describe(Archive& archive) {
    archive.Field("keyword", keyword);
    archive.Field("values", values);
    archive.Field("nameTranslationID", nameTranslationID);
    archive.Field("descTranslationID", descTranslationID);
    archive.Field("iconSprite", iconSprite);
}

std::string ContentDice::ParsedEntityEffect::NameTranslation() const {
    return Translate(nameTranslationID);
}

std::string ContentDice::ParsedEntityEffect::DescTranslation(int effectValue, int effectDuration) const {
    // Comes before the switch, because these stances take two numbers. Stance1 has no parameter
    // and is handled below with its value alone.
    if (const auto parameter = StanceParameter(effectID))
        return Translate(descTranslationID, effectValue, *parameter);

    using enum EntityEffectType;
    switch (effectID) {
    // Venom is the one effect here whose text also takes the duration: value 3 for 2 turns passes
    // 3, then 2.
    case Venom: return Translate(descTranslationID, effectValue, effectDuration);
    case Slow: return Translate(descTranslationID, "1");
    case Counter:
    case Blessed:
    case Invigorated:
    case Drunk:
    case BlessedAll:
    case Cornered:
    case Stance1: return Translate(descTranslationID, effectValue);
    default: return Translate(descTranslationID);
    }
}

std::string ContentDice::ParsedEntityEffect::DescTranslation() const {
    const auto parameter = StanceParameter(effectID);
    // For an effect in general, with no instance to take a value from. The parameter of a stance
    // is known even so, and takes the place of the second placeholder.
    return Translate(descTranslationID, "[X]", parameter ? std::to_string(*parameter) : "[Y]");
}

void ContentDice::ParsedEntityEffect::Describe(Archive& archive) {
    archive.Field("effectID", effectID);
    archive.Field("effectPurpose", effectPurpose);
    archive.Field("nameTranslationID", nameTranslationID);
    archive.Field("descTranslationID", descTranslationID);
    archive.Field("iconSprite", iconSprite);
}

const std::vector<EnemyDie>& ContentDice::EnemiesDice() const {
    // Read on each call, so a die found earlier may belong to another list once the difficulty
    // changes. Any setting other than Easier or Harder gives the baseline.
    switch (RemoteConfig::EnemiesDifficulty()) {
    case EnemiesDifficulty::Easier: return enemiesDiceA;
    case EnemiesDifficulty::Harder: return enemiesDiceB;
    default: return enemiesDice;
    }
}

const ContentDice::ParsedHeroDie* ContentDice::GetHeroDie(int dieID) const {
    return FindBy(heroesDice, &ParsedDie::dieID, dieID);
}

const EnemyDie* ContentDice::GetEnemyDie(int dieID) const {
    return FindBy(EnemiesDice(), &ParsedDie::dieID, dieID);
}

const ContentDice::ParsedEntityEffect* ContentDice::GetEntityEffect(EntityEffectType type) const {
    return FindBy(entityEffects, &ParsedEntityEffect::effectID, type);
}

std::vector<const ContentDice::ParsedEntityEffect*> ContentDice::GetEntityEffects(EntityEffectPurpose purpose) const {
    return FindAllBy(entityEffects, &ParsedEntityEffect::effectPurpose, purpose);
}

const ContentDice::ParsedActionType* ContentDice::GetActionType(DieActionType type) const {
    return FindBy(actionTypes, &ParsedActionType::type, type);
}

const ContentDice::ParsedActionKeyword* ContentDice::GetActionKeyword(DieActionKeyword keyword) const {
    return FindBy(actionKeywords, &ParsedActionKeyword::keyword, keyword);
}

void ContentDice::Describe(Archive& archive) {
    archive.Field("heroesDice", heroesDice);
    archive.Field("enemiesDice", enemiesDice);
    // At this point the two variants hold just the dice and sides that differ from the baseline.
    archive.Field("enemiesDiceA", enemiesDiceA);
    archive.Field("enemiesDiceB", enemiesDiceB);
    archive.Field("actionTypes", actionTypes);
    archive.Field("actionKeywords", actionKeywords);
    archive.Field("entityEffects", entityEffects);
}

void ContentDice::FillDerived() {
    for (ParsedHeroDie& die : heroesDice) {
        for (ParsedHeroDieTier& tier : die.heroDieTiers) {
            for (ParsedHeroDieSide& side : tier.dieSides) {
                // Lets a side tell which die and tier it belongs to without its parents at hand.
                side.dieID = die.dieID;
                side.dieTier = tier.dieTier;
            }
        }
    }

    // Overlaid takes the baseline by value, so both variants start from an unchanged copy of it.
    enemiesDiceA = Overlaid(enemiesDice, enemiesDiceA);
    enemiesDiceB = Overlaid(enemiesDice, enemiesDiceB);
    // Runs after the overlay, because replacement sides bring no dieID of their own and would
    // otherwise overwrite one already set.
    for (auto* dice : {&enemiesDice, &enemiesDiceA, &enemiesDiceB}) {
        for (ParsedEnemyDie& die : *dice) {
            for (ParsedDieSide& side : die.enemyDieSides)
                side.dieID = die.dieID;
        }
    }
}

} // namespace Content
