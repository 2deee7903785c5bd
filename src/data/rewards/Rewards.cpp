/*
 * Carries out each kind of reward by passing its stored values to the manager or save record in
 * charge. Rewards are immutable, so `Claim` leaves no mark on them and a second call grants again.
 */
#include "data/rewards/Rewards.h"

#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/spells/SpellManager.h"
#include "shop/ShopManager.h"

namespace Kestrun {

void CurrencyReward::Claim() const {
    ShopManager::Instance()->CreditBalance(type, amount, source);
}

std::string CurrencyReward::ToString() const {
    return fmt::format("{} x {}", type, amount);
}

void DieShardsReward::Claim() const {
    const Ref<Die> die = DieManager::Instance()->GetDie(dieID);
    // The id is not checked at construction, so an unknown die first shows up here and the reward
    // is dropped with a warning.
    if (!die) {
        Log::Warning("A reward names die {}, which does not exist.", dieID);
        return;
    }
    die->CreditShards(shards);
    die->CreditExp(exp);
}

std::string DieShardsReward::ToString() const {
    const Ref<Die> die = DieManager::Instance()->GetDie(dieID);
    return fmt::format("{}: {}shards {}exp", die ? die->Name() : std::to_string(dieID), shards, exp);
}

void HeroReward::Claim() const {
    // One call per copy: an amount of 3 creates three single copies, and zero or less creates
    // none.
    for (int copy = 0; copy < amount; ++copy)
        HeroManager::Instance()->CreateHero(heroID, heroTierID, 1);
}

std::string HeroReward::ToString() const {
    return fmt::format("{} T.{} x {}", heroID, heroTierID, amount);
}

void SpellReward::Claim() const {
    SpellManager::Instance()->AddSpellCharges(spellID, amount);
}

std::string SpellReward::ToString() const {
    return fmt::format("spell {} x {}", spellID, amount);
}

// Looks the id up once and keeps a pointer into the content, which must therefore outlive the
// reward. A null result is kept, and both methods below check for it.
ConsumableReward::ConsumableReward(int consumableID, int amount)
    : consumableContent(ContentShop::Instance().GetConsumable(consumableID)), amount(amount) {}

void ConsumableReward::Claim() const {
    if (consumableContent)
        GameData::AccountData().ConsumablesData().AddConsumable(consumableContent->consumable_id, amount);
}

std::string ConsumableReward::ToString() const {
    return fmt::format("{} x {}", consumableContent ? consumableContent->consumable_name : "", amount);
}

} // namespace Kestrun
