/*
 * Changes the player's balances and sells the catalogue's real-money rows. Credits and debits
 * check the amount, change the balance, then save and raise the events. A purchase goes from
 * MakePurchase to the store, whose answer leads to HandlePurchaseCompleted and from there to the
 * grants, which use the same credit path.
 */
#include "shop/ShopManager.h"

#include "core/runners/ApplicationEvents.h"
#include "data/save/GameData.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopEvents.h"
#include "shop/store/StoreManager.h"

#include <stdexcept>
#include <utility>

namespace Kestrun::Shop {
namespace {

constexpr std::string_view UnlimitedEnergyId = "unlimited_energy";

// Throws for a type that the account keeps no balance of, so GetBalance and everything built on it
// throw for such a type too.
CurrencyData& BalanceOf(CurrencyType type) {
    CurrencyData* balance = GameData::AccountData().GetCurrencyData(type);
    if (!balance)
        throw std::invalid_argument(fmt::format("There is no balance of {}.", type));
    return *balance;
}

} // namespace

void ShopManager::Init() {
    Manager::Init();
    lifetimeSubscriptions += Havlo::ApplicationEvents::ApplicationPaused().Subscribe([this](bool paused) {
        // Coming back to the foreground checks the daily reset again, since it may have fallen due
        // in the meantime.
        if (!paused)
            RecalculateAdTime();
    });
    RecalculateAdTime();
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
    // Zero passes this check, and is saved, reported and announced like any other amount.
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
    // Checked here as well as in TryToPurchase, because DebitBalance can be called directly. With
    // a balance of 30, a debit of 50 changes nothing and raises no event.
    if (!PurchasePossible(type, amount)) {
        LogWarning("Not enough {}! Can't debit balance.", type);
        return;
    }
    BalanceOf(type).DebitBalance(amount);
    Log("Debit {} balance ({})", type, -amount);
    SaveAndAnnounce(type, amount);
}

void ShopManager::SaveAndAnnounce(CurrencyType type, int amount) {
    // Saving comes first, so a listener that throws cannot keep the change from being written.
    GameData::Save();
    OnCurrencyBalanceChanged.Raise(type, amount);
    OnAnyCurrencyBalanceChanged.Raise();
}

// The callback is dropped without running if the request is refused here or the store reports that
// the purchase was not completed.
void ShopManager::MakePurchase(const std::string& shopId, Action onSuccess) {
    if (!IsInitialized())
        return;
    const auto* row = FindRow(shopId);
    if (!row)
        return;
    if (row->bundle_id.empty() || row->currency_type != CurrencyType::IAP) {
        LogWarning("Shop offer \"{}\" is not IAP!", shopId);
        return;
    }
    // Each purchase carries its own callback, for the store may have several open and answer them in any order. The
    // answer lets go of it, whatever the store does with the rest.
    StoreManager::Instance()->Purchase(
        shopId, [self = Ref(*this), shopId, onSuccess = std::move(onSuccess)](bool completed) mutable {
            Action callback = std::exchange(onSuccess, {});
            if (self && completed)
                self->HandlePurchaseCompleted(shopId, std::move(callback));
        });
}

const ContentShop::ParsedOffer* ShopManager::FindRow(const std::string& shopId) const {
    const auto* row = ContentShop::Instance().GetOffer(shopId);
    if (!row)
        LogWarning("Shop offer \"{}\" not found!", shopId);
    return row;
}

void ShopManager::HandlePurchaseCompleted(const std::string& shopId, Action onSuccess) {
    // The answer may come much later, so the row is looked up again by its id instead of being
    // kept as a pointer across the wait.
    const auto* row = FindRow(shopId);
    if (!row)
        return;

    Log("{} was purchased!", shopId);
    // The player has paid, so nothing that goes wrong on a screen may stop the grant.
    if (onSuccess)
        Guarded(onSuccess);
    // Granted before the event, so its listeners already see the new balances.
    AwardPurchaseRewards(*row);
    OnPurchaseEvent.Raise();
}

void ShopManager::AwardPurchaseRewards(const ContentShop::ParsedOffer& row) {
    // Each currency is guarded on its own, so a failing listener of one does not hold back the
    // next. A row with 500 hard, 0 soft and 2 keys makes two credits.
    AwardCurrency(CurrencyType::Hard, row.hard_amount);
    AwardCurrency(CurrencyType::Soft, row.soft_amount);
    AwardCurrency(CurrencyType::Key, row.key_amount);

    AccountData& account = GameData::AccountData();
    for (const int boostId : row.XpBoostsIds()) {
        // Negative ids are skipped. An id that is listed twice adds two boosts.
        if (boostId >= 0)
            account.ConsumablesData().AddConsumable(boostId, 1);
    }
    if (row.contain_no_ads)
        account.ActivateNoAds();
    if (row.shop_id == UnlimitedEnergyId)
        account.ActivateNoEnergy();
    // The credits above saved themselves, but the boosts and the two activations are written by
    // this save.
    GameData::Save();
}

void ShopManager::AwardCurrency(CurrencyType type, int amount) {
    if (amount <= 0)
        return;
    Guarded([&] {
        CreditBalance(type, amount, CurrencySource::Bought);
        ShopEvents::OnCurrencyBought.Raise(type);
    });
}

} // namespace Kestrun::Shop
