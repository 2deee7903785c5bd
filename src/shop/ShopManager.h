#pragma once

#include "content/enums/CurrencyType.h"
#include "core/Manager.h"
#include "data/CurrencySource.h"

namespace Kestrun::Shop {

/// The one authority over the player's currencies. Every change is saved at once and then announced, and no balance
/// ever goes below zero. The balances need a loaded save, but no `Init`.
class ShopManager final : public Core::Manager<ShopManager> {
public:
    /// Carries the currency and the size of the change, which is positive for a debit too.
    static inline AppEvent<CurrencyType, int> OnCurrencyBalanceChanged;
    /// Follows it, for listeners that do not care what changed.
    static inline AppEvent<> OnAnyCurrencyBalanceChanged;

    int GetBalance(CurrencyType type) const;
    bool PurchasePossible(CurrencyType type, int cost) const { return GetBalance(type) >= cost; }

    /// Pays the cost if the balance covers it, and tells whether it did.
    bool TryToPurchase(CurrencyType type, int cost);
    /// A negative amount is refused.
    void CreditBalance(CurrencyType type, int amount, CurrencySource source);
    /// A negative amount is refused, and so is one that the balance does not cover.
    void DebitBalance(CurrencyType type, int amount);

private:
    static void SaveAndAnnounce(CurrencyType type, int amount);
};

} // namespace Kestrun::Shop

namespace Kestrun {
using Shop::ShopManager;
}
