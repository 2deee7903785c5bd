#include "shop/ShopManager.h"

#include "data/save/GameData.h"
#include "services/analytics/AnalyticsManager.h"

#include <stdexcept>

namespace Kestrun::Shop {
namespace {

CurrencyData& BalanceOf(CurrencyType type) {
    CurrencyData* balance = GameData::AccountData().GetCurrencyData(type);
    if (!balance)
        throw std::invalid_argument(fmt::format("There is no balance of {}.", type));
    return *balance;
}

} // namespace

void ShopManager::Init() {
    Manager::Init();
}

int ShopManager::GetBalance(CurrencyType type) const {
    return BalanceOf(type).Balance();
}

bool ShopManager::TryToPurchase(CurrencyType type, int cost) {
    if (!PurchasePossible(type, cost))
        return false;
    DebitBalance(type, cost);
    return true;
}

void ShopManager::CreditBalance(CurrencyType type, int amount, CurrencySource source) {
    if (amount < 0) {
        LogWarning("Can't credit {} with negative ({}) amount!", type, amount);
        return;
    }
    BalanceOf(type).CreditBalance(amount);
    Log("Credit {} balance ({}) source {}", type, amount, source);
    AnalyticsManager::HandleCurrencyChange(type, amount, source);
    SaveAndAnnounce(type, amount);
}

void ShopManager::DebitBalance(CurrencyType type, int amount) {
    if (amount < 0) {
        LogWarning("Can't debit {} with negative ({}) amount!", type, amount);
        return;
    }
    if (!PurchasePossible(type, amount)) {
        LogWarning("Not enough {}! Can't debit balance.", type);
        return;
    }
    BalanceOf(type).DebitBalance(amount);
    Log("Debit {} balance ({})", type, -amount);
    SaveAndAnnounce(type, amount);
}

void ShopManager::SaveAndAnnounce(CurrencyType type, int amount) {
    GameData::Save();
    OnCurrencyBalanceChanged.Raise(type, amount);
    OnAnyCurrencyBalanceChanged.Raise();
}

} // namespace Kestrun::Shop
