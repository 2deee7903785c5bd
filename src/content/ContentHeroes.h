#pragma once

#include "content/ContentDice.h"
#include "content/ContentScriptable.h"
#include "content/enums/CharacterEnums.h"

#include <string>
#include <vector>

namespace Content {

/// The heroes with their tiers and equipment slots. A lookup gives the first match, or null.
class ContentHeroes : public ContentScriptable<ContentHeroes> {
public:
    struct ParsedHeroTier {
        /// Derived, so left out of the files.
        HeroID heroID = HeroID::None;
        /// From 1.
        int tierID = 0;
        /// The tier costs `duplicateCost` hero cards of the card tier `duplicateTier`, and `softCost`.
        int duplicateTier = 0;
        int duplicateCost = 0;
        int softCost = 0;
        int heroHealth = 0;
        std::vector<int> heroPassive;
        int heroStamina = 0;
        int heroMana = 0;

        bool HasHealthUpgrade() const { return heroHealth > 0; }
        bool HasStaminaUpgrade() const { return heroStamina > 0; }
        bool HasManaUpgrade() const { return heroMana > 0; }
        /// A single -1 means that the tier leaves the passive alone.
        bool HasPassiveUpgrade() const { return !heroPassive.empty() && heroPassive != std::vector{-1}; }

        void Describe(Archive& archive);
    };

    struct ParsedDieSlot {
        std::vector<DieType> diceTypes;

        void Describe(Archive& archive);
    };

    struct ParsedHero {
        HeroID heroID = HeroID::None;
        int heroDieID = 0;
        std::vector<ParsedHeroTier> heroTiers;
        /// Three: that of the hero's own die, then those of the two chosen dice.
        std::vector<ParsedDieSlot> heroSlots;
        std::string passiveTranslationID;
        std::string passiveDescTranslationID;
        Engine::Sprite pasiveIconSprite;

        const ContentDice::ParsedHeroDie* HeroDie() const;
        std::string CharacterID() const { return EnumName(heroID); }
        const ParsedHeroTier* GetHeroTier(int tierID) const;
        /// The tiers that are paid in cards of this card tier.
        std::vector<const ParsedHeroTier*> GetDuplicateTiers(int duplicateTierID) const;

        void Describe(Archive& archive);
    };

    struct ParsedHeroCard {
        int cardTier = 0;
        /// How many cards of the tier below make one of this tier.
        int cardMultiplier = 0;

        void Describe(Archive& archive);
    };

    struct ParsedHeroVizagoParameters {
        VizagoStanceType startingStance = VizagoStanceType::Stance1;
        /// Whether taking the first stance also fires its active effect.
        bool startingActive = false;
        /// Stamina for each reroll in the second stance.
        int yellowRerollCost = 0;
        /// Stamina lost for each damaging hit in the third stance.
        int redStaminaReduction = 0;
        /// Extra stamina for each die used in the fourth stance.
        int greenStaminaCost = 0;

        void Describe(Archive& archive);
    };

    std::vector<ParsedHero> heroes;
    std::vector<ParsedHeroCard> heroCards;
    ParsedHeroVizagoParameters heroVizago;

    const ParsedHero* GetHero(HeroID heroID) const;
    /// Throws a `ContentError` for a card tier that has no row.
    int GetHeroCardMultipier(int cardTier) const;

    void Describe(Archive& archive);

private:
    void FillDerived() override;
};

} // namespace Content
