/*
 * Rolls a chest's contents, grants them through the shop, die and hero managers, and records what
 * was granted. `Open` fills one `ChestReward` step by step: currencies, then die shards, then hero
 * copies, each just when the chest holds that kind. `Double` works from that record alone and
 * rolls nothing again, so the recorded amounts must match what was really granted. In both, the
 * managers change the balances and this class keeps the figures to show.
 */
#include "data/rewards/ChestReward.h"

#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "shop/ShopManager.h"
#include "utility/collections/RandomPicks.h"

namespace Kestrun {
namespace {

using IEnumerableExtensions::RandomElementByWeight;

/// Both ends of the range can come up.
int GrantCurrency(CurrencyType type, const std::vector<int>& range, CurrencySource source) {
    // The + 1 is there because the upper bound is exclusive: {10, 20} gives 10 to 20, and a
    // one-element {50} gives 50. The list must not be empty, as `front` and `back` need an
    // element.
    const int amount = Random::Range(range.front(), range.back() + 1);
    ShopManager::Instance()->CreditBalance(type, amount, source);
    return amount;
}

void DoubleCurrency(CurrencyType type, std::optional<int>& amount) {
    if (!amount)
        return;
    // Credit first, double after: a recorded 30 credits 30 more and then reads 60, the total of
    // both grants. The other order would credit 60.
    ShopManager::Instance()->CreditBalance(type, *amount, CurrencySource::AdReward);
    *amount *= 2;
}

/// None when no candidate has a use for shards any more.
Ref<Die> PickDie(const ContentShop::ParsedChest& chest) {
    std::vector<Ref<Die>> candidates;
    std::vector<int> weights;
    for (std::size_t index = 0; index < chest.die_shards_reward.size(); ++index) {
        const int dieID = chest.die_shards_reward[index];
        const Ref<Die> die = DieManager::Instance()->GetDie(dieID);
        // Remote configuration can replace both lists, and the chest has been paid for by now.
        if (!die || index >= chest.die_shards_reward_chance.size()) {
            Log::Warning("Chest {} lists die {}, which does not exist or has no weight.", chest.chestID, dieID);
        } else if (!die->IsMaxTier()) {
            // Die and weight are added together, so the two lists stay parallel. With weights 5,
            // 3, 2 and the second die at its top tier, the roll is between the first and third
            // with 5 and 2.
            candidates.push_back(die);
            weights.push_back(chest.die_shards_reward_chance[index]);
        }
    }
    return candidates.empty() ? Ref<Die>() : RandomElementByWeight(candidates, weights);
}

} // namespace

std::shared_ptr<ChestReward> ChestReward::Open(const ContentShop::ParsedChest& chest, CurrencySource source) {
    // Must outlive every grant below. Saves that they ask for are held until it goes, so the
    // tutorial result set at the end is part of the same write. If the caller holds one too, the
    // write waits for that.
    const GameData::OneSave oneSave;
    auto reward = std::make_shared<ChestReward>();
    if (chest.HasSoftReward())
        reward->softReward = GrantCurrency(CurrencyType::Soft, chest.soft_reward, source);
    if (chest.HasHardReward())
        reward->hardReward = GrantCurrency(CurrencyType::Hard, chest.hard_reward, source);
    if (chest.HasDieShardReward())
        reward->GrantDieShards(chest);
    if (chest.HasHeroReward())
        reward->GrantHeroCopies(chest);
    if (chest.chestType == ChestType::Tutorial)
        GameData::TutorialData().SetLastChestReward(reward);
    return reward;
}

void ChestReward::GrantDieShards(const ContentShop::ParsedChest& chest) {
    const Ref<Die> die = PickDie(chest);
    if (!die)
        return;
    dieReward = die->DieID();
    dieAmount = chest.die_shards_amount;
    // Both prices are read before the shards are added, so they describe the die as it stood
    // before this grant.
    maxShardsBefore = die->NextTierRequiredShards();
    maxShardsBeforeBefore = die->TierRequiredShards(die->Tier());
    DieManager::Instance()->AddDieShards(dieReward, dieAmount);
}

void ChestReward::GrantHeroCopies(const ContentShop::ParsedChest& chest) {
    // Three independent rolls, but a single hero: the extra tiers below go to the same `heroID`.
    const int heroID = RandomElementByWeight(chest.hero_reward, chest.hero_reward_chance);
    const int tier = RandomElementByWeight(chest.hero_tier_reward, chest.hero_tier_reward_chance);
    const int copies = RandomElementByWeight(chest.hero_reward_amount, chest.hero_reward_amount_chance);

    heroReward.push_back({heroID, tier, copies});
    for (const auto& [extraTier, extraCopies] : chest.extraHeroTiers)
        heroReward.push_back({heroID, extraTier, extraCopies});
    HeroManager::Instance()->CreateHero(static_cast<HeroID>(heroID), tier, copies, chest.extraHeroTiers);
}

void ChestReward::Double() {
    DoubleCurrency(CurrencyType::Soft, softReward);
    DoubleCurrency(CurrencyType::Hard, hardReward);
    if (dieReward != NoDie) {
        DieManager::Instance()->AddDieShards(dieReward, dieAmount);
        dieAmount *= 2;
    }
    for (HeroRewardData& copies : heroReward) {
        // Extra tiers are entries of their own here, so each gets its own call and the chest's
        // list is not passed again.
        HeroManager::Instance()->CreateHero(static_cast<HeroID>(copies.heroID), copies.duplicateTier, copies.amount);
        copies.amount *= 2;
    }
    isDouble = true;
    GameData::Save();
}

} // namespace Kestrun
