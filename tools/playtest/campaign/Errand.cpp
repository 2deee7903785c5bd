/*
 * Carries out one errand of a player straight on the save, through the game's managers.
 * `RunErrandDirectly` hands the variant to the `Run` overload of the kind that it holds.
 * Conditions go through `Require` and prices in a currency through `Pay`, and both throw a
 * `Failure` when refused, which ends the errand at that point.
 */
#include "playtest/campaign/Errand.h"

#include "content/ContentShop.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "data/rewards/ChestReward.h"
#include "data/save/PlayerSettings.h"
#include "data/spells/SpellManager.h"
#include "playtest/hands/Failure.h"
#include "shop/ShopManager.h"
#include "utility/collections/Collections.h"
#include "utility/collections/RandomPicks.h"

namespace Playtest {

using namespace Kestrun;

namespace {

void Require(bool offered, std::string_view what) {
    if (!offered)
        throw Failure("The player cannot {}", what);
}

void Pay(CurrencyType currency, int price) {
    Require(ShopManager::Instance()->TryToPurchase(currency, price), "pay");
}

void Run(const OpenChest& errand) {
    const auto& chest = Required(ContentShop::Instance().GetChest(errand.chestID), "chest {}", errand.chestID);
    // A chest without a price costs nothing, but opening it resets its free timer instead.
    if (const Price price = chest.Price(); price.amount > 0)
        Pay(price.currencyType, static_cast<int>(price.amount));
    else
        PlayerSettings::ResetFreeChestTimer(chest.chestID);
    ChestReward::Open(chest, CurrencySource::Generated);
}

void Run(const MergeCards& errand) {
    Require(HeroManager::Instance()->CanMergeCopyOnTier(errand.hero, errand.cardTier), "merge");
    HeroData& record = HeroManager::Instance()->GetHero(errand.hero)->Data();
    // The number of cards is looked up under the tier that is made: merging cards of tier 2 takes
    // the multiplier of tier 3, and adds one card of tier 3.
    record.RemoveHero(errand.cardTier, ContentHeroes::Instance().GetHeroCardMultipier(errand.cardTier + 1));
    record.AddHero(errand.cardTier + 1, 1);
}

void Run(const BuyHeroTier& errand) {
    const Hero& hero = *HeroManager::Instance()->GetHero(errand.hero);
    Require(HeroManager::Instance()->CanBuyAnyUpgrade(errand.hero), "raise the hero");
    const auto& tier = *hero.HeroContent().GetHeroTier(hero.Tier() + 1);
    // Paying comes first, so that a refused purchase throws while the cards and the tier are still
    // untouched.
    Pay(CurrencyType::Soft, tier.softCost);
    hero.Data().RemoveHero(tier.duplicateTier, tier.duplicateCost);
    hero.Data().UnlockTier(tier.tierID);
}

void Run(const ForgeDie& errand) {
    Die& die = *DieManager::Instance()->GetDie(errand.dieID);
    Require(die.CanUnlockNextTier(), "forge");
    die.UnlockNextTier();
}

void Run(const BuySide& errand) {
    Die& die = *DieManager::Instance()->GetDie(errand.dieID);
    const int price = die.TierSideUpgradeRequiredExp(errand.tier);
    // The tier must be the lowest one still locked on this face, so the sides of a face are bought
    // from the bottom up.
    Require(die.IsTierUnlocked(errand.tier) && die.GetLowestLockedTier(errand.face) == errand.tier &&
                die.ExpBalance() >= price,
            "buy the side");
    DieManager::Instance()->UpgradeSide(die, *die.GetDieSide(errand.tier, errand.face), price);
}

void Run(const BuyRareSpell&) {
    auto& spells = *SpellManager::Instance();
    auto rare = spells.SpellList();
    std::erase_if(rare, [](const Ref<Spell>& spell) { return !spell->IsPremium(); });
    Pay(CurrencyType::Soft, spells.RandomRareSpellSoftCost());
    spells.AddSpellCharges(*IEnumerableExtensions::RandomElement(rare), 1);
}

} // namespace

void RunErrandDirectly(const Errand& errand) {
    // A kind added to `Errand` without a `Run` of its own does not compile here.
    std::visit([](const auto& kind) { Run(kind); }, errand);
}

} // namespace Playtest
