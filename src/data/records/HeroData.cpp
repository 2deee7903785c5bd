/*
 * Keeps one hero's copies by duplicate tier, its hero tier and the upgrades bought in each tier.
 * Lookups by tier go through FindOrAdd and may append an entry, while CurrentDuplicateTier and
 * DuplicateTierMaxedOut search the content's tier list instead. AddHero stores the copies before
 * it tells listeners and refreshes the menu; UnlockTier raises its event before it saves.
 */
#include "data/records/HeroData.h"

#include "core/MenuEvents.h"
#include "data/heroes/HeroManager.h"
#include "data/records/FindOrAdd.h"
#include "data/records/SaturatingAdd.h"
#include "data/save/GameData.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace Kestrun {
namespace {

// An unknown hero gives an empty span, so searches in it simply find nothing.
std::span<const ContentHeroes::ParsedHeroTier> ContentTiers(HeroID id) {
    const auto* hero = ContentHeroes::Instance().GetHero(id);
    return hero ? hero->heroTiers : std::span<const ContentHeroes::ParsedHeroTier>();
}

} // namespace

void HeroTierData::Describe(Archive& archive) {
    archive.Field("_heroTier", heroTier);
    // What the document leaves out starts as that tier would.
    if (archive.IsReading())
        *this = HeroTierData(heroTier);
    // Read after the reset above, so stored flags win over the tier's defaults.
    archive.Field("_healthUpgrade", healthUpgrade);
    archive.Field("_passiveUpgrade", passiveUpgrade);
}

void HeroData::TierOwnedHeroes::Describe(Archive& archive) {
    archive.Field("tier", tier);
    archive.Field("owned", owned);
}

void HeroData::Unlock() {
    if (isUnlocked)
        return;
    isUnlocked = true;
    AnalyticsManager::SendEvent("unlock_hero");
}

void HeroData::UnlockBackwardsCompatibility() {
    const bool ownsCopy = std::ranges::any_of(ownedTiers, [](const auto& copies) { return copies.owned > 0; });
    // Tier 1 alone does not prove ownership: at tier 1 without copies the hero ends up locked, at
    // tier 2 it is unlocked.
    isUnlocked = unlockedTier > 1 || ownsCopy;
}

void HeroData::UnlockTier(int tier) {
    unlockedTier = std::max(unlockedTier, tier);
    if (MenuEvents::IsMenuOpen()) {
        OnUnlockedTierChanged.Raise(unlockedTier);
        AnalyticsManager::SendEvent("upgrade_hero", WithProgress::Yes);
        AnalyticsManager::SendAllStepsEvent(AllStepsEventType::UpgradeHero);
    }
    GameData::Save();
}

HeroData::TierOwnedHeroes& HeroData::GetTierOwnedHeroes(int duplicateTier) {
    return FindOrAdd(ownedTiers, duplicateTier, &TierOwnedHeroes::tier);
}

void HeroData::AddHero(int duplicateTier, int amount) {
    int& owned = GetTierOwnedHeroes(duplicateTier).owned;
    owned = SaturatingAdd(owned, amount);
    OnCopiesChanged.Raise();
    CheckUpgradeTierCard();
}

void HeroData::RemoveHero(int duplicateTier, int amount) {
    int& owned = GetTierOwnedHeroes(duplicateTier).owned;
    // Widened before the negation, because the smallest int has no positive counterpart in 32
    // bits.
    owned = SaturatingAdd(owned, -std::int64_t{amount});
}

int HeroData::HighestOwnedDuplicateTier() {
    // Counts down from the number of hero cards, taken as the highest duplicate tier. With 5 cards
    // and copies at tiers 1 and 3 it asks about 5, 4 and 3 and returns 3. Each tier asked about
    // gains an entry, which is why the method is not const.
    int tier = static_cast<int>(ContentHeroes::Instance().heroCards.size());
    while (tier > 0 && GetOwnedCopies(tier) <= 0)
        --tier;
    return tier;
}

int HeroData::CurrentDuplicateTier() const {
    const auto tiers = ContentTiers(heroID);
    const auto current = std::ranges::find(tiers, unlockedTier, &ContentHeroes::ParsedHeroTier::tierID);
    return current != tiers.end() ? current->duplicateTier : 0;
}

bool HeroData::DuplicateTierMaxedOut(int duplicateTier) const {
    // Reversed, so that the search meets the highest-placed hero tier of this duplicate tier
    // first. If hero tiers 1, 2 and 3 need duplicate tiers 1, 1 and 2, duplicate tier 1 is maxed
    // out from hero tier 2 on. A duplicate tier that no hero tier uses counts as maxed out.
    const auto tiers = ContentTiers(heroID) | std::views::reverse;
    const auto last = std::ranges::find(tiers, duplicateTier, &ContentHeroes::ParsedHeroTier::duplicateTier);
    return last == tiers.end() || unlockedTier >= last->tierID;
}

void HeroData::CheckUpgradeTierCard() const {
    const auto& heroes = HeroManager::Instance();
    const auto& shop = ShopManager::Instance();
    // Copies can be added before both managers are ready; the indicators are then left as they
    // are.
    if (!heroes || !heroes->IsInitialized() || !shop || !shop->IsInitialized())
        return;

    if (heroes->CanMergeOnAnyHero() || heroes->CanBuyAnyUpgradeOnAnyHero())
        MenuEvents::TriggerOnMenuSetScreenButtonIndicator(MenuScreenType::HERO);
    else
        MenuEvents::TriggerOnMenuDisableScreenButtonIndicator(MenuScreenType::HERO);
    MenuEvents::TriggerOnNewHeroCardChanged(heroID, heroes->CanMergeOnHeroAnyTier(heroID));
}

HeroTierData& HeroData::GetHeroTierData(int heroTier) {
    return FindOrAdd(tiersData, heroTier, &HeroTierData::HeroTier);
}

void HeroData::Describe(Archive& archive) {
    archive.Field("_heroID", heroID);
    archive.Field("_isUnlocked", isUnlocked);
    archive.Field("_ownedTiers", ownedTiers);
    archive.Field("_tiersData", tiersData);
    archive.Field("_unlockedTier", unlockedTier);
    archive.Field("_selectedDiceIDs", selectedDiceIDs);
}

} // namespace Kestrun
