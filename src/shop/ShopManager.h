#pragma once

#include "content/ContentShop.h"
#include "content/enums/CurrencyType.h"
#include "core/Manager.h"
#include "data/CurrencySource.h"

#include <functional>
#include <string>

namespace Kestrun::Shop {

/// The one authority over the player's currencies. Every change is saved at once and then announced, and no balance
/// ever goes below zero. The balances need a loaded save, but no `Init`. It also sells the catalogue's real-money rows
/// and keeps the daily rewards for watching ads.
class ShopManager final : public Core::Manager<ShopManager> {
public:
    using Action = std::function<void()>;

    /// Carries the currency and the size of the change, which is positive for a debit too.
    static inline AppEvent<CurrencyType, int> OnCurrencyBalanceChanged;
    /// Follows it, for listeners that do not care what changed.
    static inline AppEvent<> OnAnyCurrencyBalanceChanged;
    /// A catalogue row has been bought and granted.
    static inline AppEvent<> OnPurchaseEvent;
    /// A daily ad reward was claimed, or they were all renewed.
    static inline AppEvent<> OnAdStateChanged;

    void Init() override;

    int GetBalance(CurrencyType type) const;
    bool PurchasePossible(CurrencyType type, int cost) const { return GetBalance(type) >= cost; }

    /// Pays the cost if the balance covers it, and tells whether it did.
    bool TryToPurchase(CurrencyType type, int cost);
    /// A negative amount is refused.
    void CreditBalance(CurrencyType type, int amount, CurrencySource source);
    /// A negative amount is refused, and so is one that the balance does not cover.
    void DebitBalance(CurrencyType type, int amount);

    /// Buys a catalogue row for real money. `onSuccess` runs just before the goods are granted, possibly after the
    /// screen that asked has gone.
    void MakePurchase(const std::string& shopId, Action onSuccess = {});

    // The daily ad rewards: a ladder (`RemoteConfig::AdRewards`) that is claimed one row an ad, one spell charge, and
    // one refill of the common spells. `PlayerSettings` holds what has been claimed.

    /// Until midnight UTC of the server clock. Negative once the reset is due.
    TimeSpan TimeLeftToAdReset() const;
    /// Renews the rewards if that is due, and schedules the next look.
    void RecalculateAdTime();
    void TryClaimAdReward();
    /// The spell of a ladder row. It is drawn once a day, so the spell shown is the one granted.
    int GetAdRewardSpellId(int index);
    void TryClaimAdSpell();
    /// `onSuccess` does the refilling.
    void TryClaimAdCommonSpells(Action onSuccess);

private:
    static void SaveAndAnnounce(CurrencyType type, int amount);

    const ContentShop::ParsedOffer* FindRow(const std::string& shopId) const;
    void HandlePurchaseCompleted(const std::string& shopId, Action onSuccess);
    void AwardPurchaseRewards(const ContentShop::ParsedOffer& row);
    void AwardCurrency(CurrencyType type, int amount);

    void ClaimAdReward();

    RoutineHandle nextAdTimeCheck;
};

} // namespace Kestrun::Shop

namespace Kestrun {
using Shop::ShopManager;
}
