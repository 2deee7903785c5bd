/*
 * Builds a `Hero` component for each content row and answers from that list what is owned,
 * mergeable or affordable. Granting copies goes through `CreateHero`, which writes to the hero's
 * saved record and passes on to `UnlockHero` when a locked hero has its first copy. The checks
 * change nothing: they compare the saved copies and the soft currency with the prices in the
 * content, and an unknown hero gives false.
 */
#include "data/heroes/HeroManager.h"

#include "content/remote/RemoteConfig.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroOverrides.h"
#include "data/save/GameData.h"
#include "shop/ShopManager.h"
#include "utility/collections/Collections.h"

#include <algorithm>
#include <iterator>

namespace Kestrun {

void HeroManager::Init() {
    heroes.clear();
    for (const auto& row : ContentHeroes::Instance().heroes) {
        Hero& hero = GetNode().AddChild(fmt::format("Hero: {}", row.heroID)).Add<Hero>();
        // Fetches the hero's die, which is why the dice have to be set up before.
        hero.Init(row.heroID);
        heroes.emplace_back(hero);
    }
    // The heroes already point to their rows, and the overrides edit those rows in place, so the
    // new figures reach them without another `Init`.
    if (const auto* overrides = RemoteConfig::HeroesTiers())
        HeroOverrides::UpdateParameters(ContentHeroes::Edit(), *overrides);
    Manager::Init();
}

std::vector<Ref<Hero>> HeroManager::UnlockedHeroes() const {
    std::vector<Ref<Hero>> unlocked;
    std::ranges::copy_if(heroes, std::back_inserter(unlocked), &Hero::IsUnlocked);
    return unlocked;
}

Ref<Hero> HeroManager::GetHero(HeroID heroID) const {
    const Ref<Hero>* found = FindBy(heroes, &Hero::HeroID, heroID);
    return found ? *found : Ref<Hero>();
}

bool HeroManager::IsHeroUnlocked(HeroID heroID) const {
    const Ref<Hero> hero = GetHero(heroID);
    return hero && hero->IsUnlocked();
}

void HeroManager::CreateHero(HeroID heroID, int tier, int amount, const CopiesByTier& extraHeroTiers) {
    const Ref<Hero> hero = GetHero(heroID);
    if (!hero) {
        LogWarning("Hero (ID:{}) not found!", heroID);
        return;
    }
    HeroData& data = hero->Data();
    data.AddHero(tier, amount);
    for (const auto& [extraTier, extraAmount] : extraHeroTiers)
        data.AddHero(extraTier, extraAmount);
    GameData::Save();
    // Raised before the unlocking below, so listeners still see a new hero as locked here;
    // `OnHeroUnlocked` follows.
    OnHeroesChanged.Raise();

    // A grant of no copies leaves the highest owned tier at 0 and the hero locked.
    if (!data.IsUnlocked() && data.HighestOwnedDuplicateTier() > 0)
        UnlockHero(heroID);
}

void HeroManager::UnlockHero(HeroID heroID) {
    const Ref<Hero> hero = GetHero(heroID);
    if (!hero) {
        LogWarning("Hero (ID:{}) not found!", heroID);
        return;
    }
    // Keeps a second call from raising the event again.
    if (hero->IsUnlocked()) {
        Log("Hero (ID:{}) is already unlocked!", heroID);
        return;
    }
    hero->Data().Unlock();
    // The first tier comes with the unlocking and is not paid for in copies or currency.
    hero->Data().UnlockTier(1);
    DieManager::Instance()->UnlockDie(hero->HeroContent().heroDieID);
    OnHeroUnlocked.Raise(heroID);
}

bool HeroManager::CanMergeCopyOnTier(HeroID heroID, int tier) const {
    const Ref<Hero> hero = GetHero(heroID);
    // The price of a merge stands on the card of the tier it produces: merging tier 2 reads card
    // 3, and a multiplier of 3 there asks for three copies of tier 2. The top tier has no next
    // card and cannot merge.
    const auto* nextCard =
        FindBy(ContentHeroes::Instance().heroCards, &ContentHeroes::ParsedHeroCard::cardTier, tier + 1);
    // A multiplier of 0 would be met by owning nothing, so it counts as no merge.
    if (!hero || !nextCard || nextCard->cardMultiplier <= 0)
        return false;
    return hero->Data().GetOwnedCopies(tier) >= nextCard->cardMultiplier && hero->Data().DuplicateTierMaxedOut(tier);
}

bool HeroManager::CanMergeOnHeroAnyTier(HeroID heroID) const {
    // Stops before the last card, which has nothing to merge into: five cards give the tiers 1 to
    // 4. This expects card tiers numbered from 1 without gaps.
    for (int tier = 1; tier < std::ssize(ContentHeroes::Instance().heroCards); ++tier) {
        if (CanMergeCopyOnTier(heroID, tier))
            return true;
    }
    return false;
}

bool HeroManager::CanMergeOnAnyHero() const {
    return std::ranges::any_of(heroes, [this](HeroID id) { return CanMergeOnHeroAnyTier(id); }, &Hero::HeroID);
}

bool HeroManager::CanAffordTier(HeroID heroID, int tier) const {
    const Ref<Hero> hero = GetHero(heroID);
    const auto* price = hero ? hero->HeroContent().GetHeroTier(tier) : nullptr;
    // Copies of exactly the tier named in the price count; higher ones do not stand in for them. A
    // tier past the last has no price, which gives false.
    return price && hero->Data().GetOwnedCopies(price->duplicateTier) >= price->duplicateCost &&
           ShopManager::Instance()->PurchasePossible(CurrencyType::Soft, price->softCost);
}

bool HeroManager::CanUnlockTier(HeroID heroID, int tier) const {
    const Ref<Hero> hero = GetHero(heroID);
    // Tiers cannot be skipped: a hero at tier 2 can unlock only tier 3, even with enough for tier
    // 4.
    return hero && tier == hero->Tier() + 1 && CanAffordTier(heroID, tier);
}

bool HeroManager::CanBuyAnyUpgrade(HeroID heroID) const {
    const Ref<Hero> hero = GetHero(heroID);
    // Asking about the next tier is enough, as tiers are bought in order. For a locked hero that
    // is tier 1.
    return hero && CanAffordTier(heroID, hero->Tier() + 1);
}

bool HeroManager::CanBuyAnyUpgradeOnAnyHero() const {
    return std::ranges::any_of(heroes, [this](HeroID id) { return CanBuyAnyUpgrade(id); }, &Hero::HeroID);
}

} // namespace Kestrun
