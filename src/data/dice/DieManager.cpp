/*
 * Builds one `Die` for each die id in the content and answers questions about them by searching
 * that list. Each die's own upgrade event is passed on with the die's id added. Lookups by id go
 * through `GetDie`, which logs a warning and gives none for an unknown id, so callers test the
 * result. Whether a side can be paid for depends on the remotely configured distribution: the
 * die's experience or the player's soft currency.
 */
#include "data/dice/DieManager.h"

#include "content/remote/RemoteConfig.h"
#include "data/save/GameData.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <iterator>

namespace Kestrun {
namespace {

bool CanPayForSide(const Die& die, int tier) {
    if (RemoteConfig::DiceDistribution() == DiceDistribution::Old)
        return die.ExpBalance() >= die.TierSideUpgradeRequiredExp(tier);
    return ShopManager::Instance()->PurchasePossible(CurrencyType::Soft, die.TierSideUpgradeRequiredSoft(tier));
}

} // namespace

void DieManager::Init() {
    dice.clear();
    // An id that occurs in several rows still gets a single die.
    for (const auto& row : ContentDice::Instance().heroesDice) {
        if (std::ranges::find(dice, row.dieID, &Die::DieID) == dice.end())
            AddDie(row.dieID);
    }
    Manager::Init();
}

void DieManager::AddDie(int dieID) {
    Die& die = GetNode().AddChild("Die").Add<Die>();
    die.Init(dieID);
    dice.emplace_back(die);
    // The die's event carries only the tier, so the id is captured by value for listeners that
    // serve all dice.
    lifetimeSubscriptions += die.OnDieUpgrade.Subscribe([this, dieID](int tier) {
        OnDieTierUpgrade.Raise(dieID, tier);
        DieTierUpgradeEvent.Raise();
    });
}

std::vector<Ref<Die>> DieManager::UnlockedDice() const {
    std::vector<Ref<Die>> unlocked;
    std::ranges::copy_if(dice, std::back_inserter(unlocked), &Die::IsUnlocked);
    return unlocked;
}

Ref<Die> DieManager::GetDie(int dieID) const {
    if (const auto found = std::ranges::find(dice, dieID, &Die::DieID); found != dice.end())
        return *found;
    LogWarning("Die (ID: {}) not found!", dieID);
    return nullptr;
}

bool DieManager::IsDieUnlocked(int dieID) const {
    const Ref<Die> die = GetDie(dieID);
    return die && die->IsUnlocked();
}

bool DieManager::IsDieMaxLevel(int dieID) const {
    const Ref<Die> die = GetDie(dieID);
    return die && die->IsMaxTier();
}

void DieManager::UnlockDie(int dieID) {
    const Ref<Die> die = GetDie(dieID);
    if (!die)
        return;
    // Stops a second unlock from sending analytics and raising the event again.
    if (die->IsUnlocked()) {
        Log("Die (ID:{}) is already unlocked!", dieID);
        return;
    }
    GameData::GetDieData(dieID).Unlock();
    AnalyticsManager::SendEvent("unlock_dice", WithProgress::Yes);
    OnDieUnlocked.Raise(dieID);
}

void DieManager::AddDieShards(int dieID, int shardAmount) {
    const Ref<Die> die = GetDie(dieID);
    if (!die) {
        LogWarning("Die (ID: {}) doesn't exists!", dieID);
        return;
    }
    die->CreditShards(shardAmount);
    Log("Die (ID:{}) - {} shards added", dieID, shardAmount);
    GameData::Save();
}

void DieManager::UpgradeSide(Die& die, const Die::Side& side, int expUsed) {
    // The debit comes first because `UnlockSide` saves: that save then holds the payment together
    // with the side. The save at the end also covers whatever listeners changed.
    die.DebitExp(expUsed);
    die.UnlockSide(side.dieTier, static_cast<int>(side.dieSideID));
    AnalyticsManager::SendDieUpgradeEvent(side);
    DieSideUpgradeEvent.Raise();
    GameData::Save();
}

bool DieManager::IsDieUpgradeAvailable(const Die& die) const {
    if (!die.IsUnlocked())
        return false;
    // Counts tier numbers up from 0, so it relies on the content numbering them without gaps: four
    // tiers are visited as 0 to 3. The payment is checked last, only for forged tiers with a side
    // left to buy.
    for (int tier = 0; tier < die.NumberOfTiers(); ++tier) {
        if (die.HasLockedSide(tier) && die.IsTierUnlocked(tier) && CanPayForSide(die, tier))
            return true;
    }
    return false;
}

bool DieManager::IsAnyDieUpgradeAvailable() const {
    return std::ranges::any_of(dice, [this](const Ref<Die>& die) { return IsDieUpgradeAvailable(*die); });
}

} // namespace Kestrun
