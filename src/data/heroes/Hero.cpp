/*
 * Joins a hero's content rows with its saved record and answers questions about its figures,
 * texts, upgrades and dice. `Init` has to run first, because the other methods follow the pointers
 * that it sets. The battle figures are not stored: each call works them out from the saved tier
 * and the content's tier list, so a bought tier or a changed row shows at once. Unlocks and dice
 * choices are passed on to the saved record.
 */
#include "data/heroes/Hero.h"

#include "data/dice/DieManager.h"
#include "data/save/GameData.h"
#include "localization/LocalizationManager.h"

#include <functional>

namespace Kestrun {
namespace {

using HeroTier = ContentHeroes::ParsedHeroTier;

/// The last of the tiers that the hero has reached for which the condition holds, or null.
template <class Condition>
const HeroTier* LastReachedTier(const Hero& hero, Condition condition) {
    // Later matches replace earlier ones, so the tiers have to be listed in ascending order. For a
    // hero at tier 3 whose tiers 1 and 2 set health but whose tier 3 does not, the health comes
    // from tier 2.
    const HeroTier* last = nullptr;
    for (const HeroTier& tier : hero.HeroContent().heroTiers) {
        if (tier.tierID <= hero.Tier() && std::invoke(condition, tier))
            last = &tier;
    }
    return last;
}

} // namespace

void Hero::Init(Content::HeroID heroID) {
    heroContent = ContentHeroes::Instance().GetHero(heroID);
    // Characters are looked up by the name of the enum value, so that name has to match the
    // character's id in the content.
    characterContent = ContentWorld::Instance().GetCharacter(EnumName(heroID));
    if (!heroContent || !characterContent)
        throw ContentError(fmt::format("The hero {} lacks its row or its character.", heroID));
    // Only the address is kept, so the saved record has to stay in place for as long as this hero
    // uses it.
    heroData = &GameData::GetHeroData(heroID);
    heroDie = DieManager::Instance()->GetDie(heroContent->heroDieID);

    // Records what the current tier brings, and nothing for the tiers below it. It needs
    // `heroData`, which is set above.
    if (IsUnlocked()) {
        UnlockHealthUpgrade(Tier());
        UnlockPassiveUpgrade(Tier());
    }
}

std::string Hero::NameTranslation() const {
    return Translate(characterContent->nameTranslationID);
}

std::string Hero::StoryTranslation() const {
    return Translate(characterContent->storyTranslationID);
}

std::string Hero::GetPassiveName() const {
    return Translate(heroContent->passiveTranslationID);
}

std::string Hero::GetPassiveDescription() const {
    // The texts of these two heroes have two placeholders, those of the others one.
    const bool namesTwoValues = HeroID() == HeroID::jarvo || HeroID() == HeroID::deidre;
    std::vector<int> values = PassiveValues();
    // A remote override can leave the list too short.
    values.resize(2);
    const std::string& id = heroContent->passiveDescTranslationID;
    return namesTwoValues ? Translate(id, values[0], values[1]) : Translate(id, values[0]);
}

bool Hero::IsUnlocked() const {
    return heroData->IsUnlocked();
}

int Hero::Tier() const {
    return heroData->UnlockedTier();
}

int Hero::CurrentDuplicateTier() const {
    return heroData->CurrentDuplicateTier();
}

const HeroTier* Hero::HeroTierContent() const {
    return heroContent->GetHeroTier(Tier());
}

int Hero::MaxHealth() const {
    const HeroTier* tier = LastReachedTier(*this, &HeroTier::HasHealthUpgrade);
    return tier ? tier->heroHealth : 0;
}

int Hero::MaxStamina() const {
    const HeroTier* tier = LastReachedTier(*this, &HeroTier::HasStaminaUpgrade);
    return tier ? tier->heroStamina : 0;
}

int Hero::MaxMana() const {
    // The condition accepts every tier, so the mana is that of the last reached tier, even if it
    // is 0.
    const HeroTier* tier = LastReachedTier(*this, [](const HeroTier&) { return true; });
    return tier ? tier->heroMana : 0;
}

std::vector<int> Hero::PassiveValues() const {
    const HeroTier* tier = LastReachedTier(*this, &HeroTier::HasPassiveUpgrade);
    // A locked hero is at tier 0 and has reached none, so it shows the first tier's values.
    // Content without any tiers makes `at` throw.
    return (tier ? *tier : heroContent->heroTiers.at(0)).heroPassive;
}

bool Hero::HasHealthUpgrade(int heroTier) const {
    const HeroTier* tier = heroContent->GetHeroTier(heroTier);
    return tier && tier->HasHealthUpgrade();
}

bool Hero::HasPassiveUpgrade(int heroTier) const {
    const HeroTier* tier = heroContent->GetHeroTier(heroTier);
    return tier && tier->HasPassiveUpgrade();
}

bool Hero::IsHealthUpgradeUnlocked(int heroTier) const {
    // The range check comes first, so the saved record is not asked about a tier outside 0 to
    // `MaxTier`.
    return IsValidTier(heroTier) && heroData->IsHealthUpgradeUnlocked(heroTier);
}

bool Hero::IsPassiveUpgradeUnlocked(int heroTier) const {
    return IsValidTier(heroTier) && heroData->IsPassiveUpgradeUnlocked(heroTier);
}

void Hero::UnlockHealthUpgrade(int heroTier) {
    // Tiers that the content lacks, such as 0, are turned away by `HasHealthUpgrade`.
    if (heroTier <= Tier() && HasHealthUpgrade(heroTier))
        heroData->UnlockHealthUpgrade(heroTier);
}

void Hero::UnlockPassiveUpgrade(int heroTier) {
    if (heroTier <= Tier() && HasPassiveUpgrade(heroTier))
        heroData->UnlockPassiveUpgrade(heroTier);
}

void Hero::SelectDice(const std::vector<int>& diceIDs) {
    heroData->SelectDice(diceIDs);
}

std::vector<Ref<Die>> Hero::GetSelectedDice() const {
    std::vector<Ref<Die>> dice;
    for (const int dieID : heroData->SelectedDiceIDs()) {
        // An id without a die is passed over but stays in the saved selection, so the result can
        // be shorter than that list.
        if (const Ref<Die> die = DieManager::Instance()->GetDie(dieID))
            dice.push_back(die);
    }
    return dice;
}

} // namespace Kestrun
