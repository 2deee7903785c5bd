/*
 * Lists the fields of the hero table for loading and answers lookups by hero, tier and card tier.
 * Files are read through the `Describe` methods, and `FillDerived` then stamps each tier with its
 * hero. A hero names its die only by id, so that lookup goes on into the dice table.
 */
#include "content/ContentHeroes.h"

#include "utility/collections/Collections.h"

namespace Content {

void ContentHeroes::ParsedHeroTier::Describe(Archive& archive) {
    archive.Field("tierID", tierID);
    archive.Field("duplicateTier", duplicateTier);
    archive.Field("duplicateCost", duplicateCost);
    archive.Field("softCost", softCost);
    archive.Field("heroHealth", heroHealth);
    archive.Field("heroPassive", heroPassive);
    archive.Field("heroStamina", heroStamina);
    archive.Field("heroMana", heroMana);
}

void ContentHeroes::ParsedDieSlot::Describe(Archive& archive) {
    archive.Field("diceTypes", diceTypes);
}

// Null if `heroDieID` matches no hero die. The lookup does not throw for a missing row, so the
// caller has to check.
const ContentDice::ParsedHeroDie* ContentHeroes::ParsedHero::HeroDie() const {
    return ContentDice::Instance().GetHeroDie(heroDieID);
}

const ContentHeroes::ParsedHeroTier* ContentHeroes::ParsedHero::GetHeroTier(int tierID) const {
    return FindBy(heroTiers, &ParsedHeroTier::tierID, tierID);
}

// Unlike `GetHeroTier`, this can give several tiers, since more than one may be paid in cards of
// the same card tier.
std::vector<const ContentHeroes::ParsedHeroTier*>
ContentHeroes::ParsedHero::GetDuplicateTiers(int duplicateTierID) const {
    return FindAllBy(heroTiers, &ParsedHeroTier::duplicateTier, duplicateTierID);
}

void ContentHeroes::ParsedHero::Describe(Archive& archive) {
    archive.Field("heroID", heroID);
    archive.Field("heroDieID", heroDieID);
    archive.Field("heroTiers", heroTiers);
    archive.Field("heroSlots", heroSlots);
    archive.Field("passiveTranslationID", passiveTranslationID);
    archive.Field("passiveDescTranslationID", passiveDescTranslationID);
    archive.Field("pasiveIconSprite", pasiveIconSprite);
}

void ContentHeroes::ParsedHeroCard::Describe(Archive& archive) {
    archive.Field("cardTier", cardTier);
    archive.Field("cardMultiplier", cardMultiplier);
}

void ContentHeroes::ParsedHeroVizagoParameters::Describe(Archive& archive) {
    archive.Field("startingStance", startingStance);
    archive.Field("startingActive", startingActive);
    archive.Field("yellowRerollCost", yellowRerollCost);
    archive.Field("redStaminaReduction", redStaminaReduction);
    archive.Field("greenStaminaCost", greenStaminaCost);
}

const ContentHeroes::ParsedHero* ContentHeroes::GetHero(HeroID heroID) const {
    return FindBy(heroes, &ParsedHero::heroID, heroID);
}

// `Required` turns the null of a failed lookup into an exception, so a missing row cannot pass for
// a multiplier of 0.
int ContentHeroes::GetHeroCardMultipier(int cardTier) const {
    return Required(FindBy(heroCards, &ParsedHeroCard::cardTier, cardTier), "card tier {}", cardTier).cardMultiplier;
}

void ContentHeroes::Describe(Archive& archive) {
    archive.Field("heroes", heroes);
    archive.Field("heroCards", heroCards);
    archive.Field("heroVizago", heroVizago);
}

// `Install` calls this before the table takes its place, so lookups in the installed table find
// the tiers stamped. A pointer from `GetHeroTier` can then tell its hero without the `ParsedHero`
// beside it.
void ContentHeroes::FillDerived() {
    for (ParsedHero& hero : heroes) {
        for (ParsedHeroTier& tier : hero.heroTiers)
            tier.heroID = hero.heroID;
    }
}

} // namespace Content
