#pragma once

#include "core/Manager.h"
#include "data/heroes/Hero.h"
#include "utility/serialization/SerializableDictionary.h"

#include <vector>

namespace Kestrun {

/// Holds a `Hero` for every hero of the content, grants their copies, and tells what can be merged or bought.
/// Copies come in duplicate tiers: several of one tier merge into one of the next, and hero tiers are paid in them.
class HeroManager final : public Core::Manager<HeroManager> {
public:
    using CopiesByTier = SerializableDictionary<int, int>;

    Event<HeroID> OnHeroUnlocked;
    /// Copies were granted.
    Event<> OnHeroesChanged;

    /// After `DieManager::Init`. It also writes the remote tier overrides into the content table.
    void Init() override;

    /// In content order, locked ones included.
    const std::vector<Ref<Hero>>& HeroList() const { return heroes; }
    std::vector<Ref<Hero>> UnlockedHeroes() const;
    /// None for an id that the content lacks.
    Ref<Hero> GetHero(HeroID heroID) const;
    Ref<Hero> GetHero(int heroID) const { return GetHero(static_cast<HeroID>(heroID)); }
    bool IsHeroUnlocked(HeroID heroID) const;

    /// Grants copies of a duplicate tier and saves. The first copy unlocks the hero.
    void CreateHero(HeroID heroID, int tier, int amount, const CopiesByTier& extraHeroTiers = {});
    /// Makes it playable at tier 1.
    void UnlockHero(HeroID heroID);

    /// Whether there are enough copies of this duplicate tier for a merge, and no hero tier still needs them.
    bool CanMergeCopyOnTier(HeroID heroID, int tier) const;
    bool CanMergeOnHeroAnyTier(HeroID heroID) const;
    bool CanMergeOnAnyHero() const;

    /// Whether the copies and the soft currency that this hero tier costs are there.
    bool CanAffordTier(HeroID heroID, int tier) const;
    /// Whether it is also the next one.
    bool CanUnlockTier(HeroID heroID, int tier) const;
    bool CanBuyAnyUpgrade(HeroID heroID) const;
    bool CanBuyAnyUpgradeOnAnyHero() const;

private:
    std::vector<Ref<Hero>> heroes;
};

} // namespace Kestrun
