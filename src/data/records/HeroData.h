#pragma once

#include "content/ContentHeroes.h"
#include "utility/Prelude.h"
#include "utility/serialization/Archive.h"

#include <deque>
#include <utility>
#include <vector>

namespace Kestrun {

/// Which of the two upgrades of one hero tier have been bought. Tier 0 comes with both.
class HeroTierData {
public:
    explicit HeroTierData(int heroTier = 0)
        : heroTier(heroTier), healthUpgrade(heroTier == 0), passiveUpgrade(heroTier == 0) {}

    int HeroTier() const { return heroTier; }
    bool IsHealthUpgradeUnlocked() const { return healthUpgrade; }
    bool IsPassiveUpgradeUnlocked() const { return passiveUpgrade; }
    void UnlockHealthUpgrade() { healthUpgrade = true; }
    void UnlockPassiveUpgrade() { passiveUpgrade = true; }

    void Describe(Archive& archive);

private:
    int heroTier;
    bool healthUpgrade;
    bool passiveUpgrade;
};

/// The saved progress of one hero: its copies (cards) by duplicate tier, and the hero tier bought with them. Asking
/// about a tier gives it an entry. Only `UnlockTier` saves.
class HeroData {
public:
    /// The copies owned at one duplicate tier.
    struct TierOwnedHeroes {
        int tier = 0;
        int owned = 0;

        explicit TierOwnedHeroes(int tier = 0) : tier(tier) {}
        void Describe(Archive& archive);
    };

    HeroData() = default;
    explicit HeroData(const ContentHeroes::ParsedHero& hero) : heroID(hero.heroID) {}

    Content::HeroID HeroID() const { return heroID; }

    bool IsUnlocked() const { return isUnlocked; }
    /// Makes the hero playable and reports it, once.
    void Unlock();
    /// Works out the flag for a save from before it was stored. This can also lock a hero.
    void UnlockBackwardsCompatibility();

    /// 0 until the hero has a tier.
    int UnlockedTier() const { return unlockedTier; }
    /// Raises the tier, never lowers it, and saves. Only in the menu does it raise the event and report an upgrade.
    void UnlockTier(int tier);
    void SetTier(int tier) { unlockedTier = tier; }

    TierOwnedHeroes& GetTierOwnedHeroes(int duplicateTier);
    int GetOwnedCopies(int duplicateTier) { return GetTierOwnedHeroes(duplicateTier).owned; }
    /// Raises `OnCopiesChanged` and refreshes the menu's indicators.
    void AddHero(int duplicateTier, int amount);
    /// Checks nothing and raises nothing.
    void RemoveHero(int duplicateTier, int amount);
    /// 0 without any copy.
    int HighestOwnedDuplicateTier();
    /// The duplicate tier that paid for the present hero tier; 0 when the content has no such hero tier.
    int CurrentDuplicateTier() const;
    /// No hero tier is left to buy with copies of this duplicate tier.
    bool DuplicateTierMaxedOut(int duplicateTier) const;
    /// Tells the menu whether any hero can be merged or upgraded, and whether this one can be merged.
    void CheckUpgradeTierCard() const;

    HeroTierData& GetHeroTierData(int heroTier);
    bool IsHealthUpgradeUnlocked(int heroTier) { return GetHeroTierData(heroTier).IsHealthUpgradeUnlocked(); }
    bool IsPassiveUpgradeUnlocked(int heroTier) { return GetHeroTierData(heroTier).IsPassiveUpgradeUnlocked(); }
    void UnlockHealthUpgrade(int heroTier) { GetHeroTierData(heroTier).UnlockHealthUpgrade(); }
    void UnlockPassiveUpgrade(int heroTier) { GetHeroTierData(heroTier).UnlockPassiveUpgrade(); }

    const std::vector<int>& SelectedDiceIDs() const { return selectedDiceIDs; }
    void SelectDice(std::vector<int> dieIDs) { selectedDiceIDs = std::move(dieIDs); }

    void Describe(Archive& archive);

    /// With the new tier.
    Event<int> OnUnlockedTierChanged;
    Event<> OnCopiesChanged;

private:
    Content::HeroID heroID = Content::HeroID::None;
    bool isUnlocked = false;
    std::deque<TierOwnedHeroes> ownedTiers;
    std::deque<HeroTierData> tiersData;
    int unlockedTier = 0;
    std::vector<int> selectedDiceIDs;
};

} // namespace Kestrun
