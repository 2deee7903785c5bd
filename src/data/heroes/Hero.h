#pragma once

#include "content/ContentHeroes.h"
#include "content/ContentWorld.h"
#include "utility/Prelude.h"

#include <string>
#include <vector>

namespace Kestrun {

class Die;
class HeroData;

/// One of the heroes that the player can own: its content, its saved progress and its own die. Its figures in battle
/// follow from the tiers that it has reached.
class Hero final : public Component {
public:
    void Init(Content::HeroID heroID);

    Content::HeroID HeroID() const { return heroContent->heroID; }
    const ContentHeroes::ParsedHero& HeroContent() const { return *heroContent; }
    /// The saved record, through which copies are merged and tiers are bought.
    HeroData& Data() const { return *heroData; }
    const Ref<Die>& HeroDie() const { return heroDie; }
    const std::vector<ContentHeroes::ParsedDieSlot>& DiceSlots() const { return heroContent->heroSlots; }

    std::string NameTranslation() const;
    std::string StoryTranslation() const;
    std::string GetPassiveName() const;
    std::string GetPassiveDescription() const;

    bool IsUnlocked() const;
    /// 0 while it is locked.
    int Tier() const;
    int CurrentDuplicateTier() const;
    int NumberOfTiers() const { return static_cast<int>(heroContent->heroTiers.size()); }
    int MaxTier() const { return NumberOfTiers(); }
    /// True from the last tier but one; to tell whether a tier is left to buy, compare with `MaxTier`.
    bool IsMaxTier() const { return Tier() >= NumberOfTiers() - 1; }
    /// None at tier 0.
    const ContentHeroes::ParsedHeroTier* HeroTierContent() const;

    // Each figure is that of the last reached tier that sets it, and 0 while there is none.

    int MaxHealth() const;
    int MaxStamina() const;
    /// Unlike health and stamina, a tier's 0 counts.
    int MaxMana() const;
    /// The first tier's values until a reached tier has its own.
    std::vector<int> PassiveValues() const;

    bool HasHealthUpgrade(int heroTier) const;
    bool HasPassiveUpgrade(int heroTier) const;
    bool IsHealthUpgradeUnlocked(int heroTier) const;
    bool IsPassiveUpgradeUnlocked(int heroTier) const;
    /// These record the upgrade if the tier has it and is reached. They do not save.
    void UnlockHealthUpgrade(int heroTier);
    void UnlockPassiveUpgrade(int heroTier);

    /// Does not save.
    void SelectDice(const std::vector<int>& diceIDs);
    /// In the order chosen, without any that the content has lost since.
    std::vector<Ref<Die>> GetSelectedDice() const;

private:
    bool IsValidTier(int heroTier) const { return heroTier >= 0 && heroTier <= MaxTier(); }

    const ContentHeroes::ParsedHero* heroContent = nullptr;
    const ContentWorld::ParsedCharacter* characterContent = nullptr;
    HeroData* heroData = nullptr;
    Ref<Die> heroDie;
};

} // namespace Kestrun
