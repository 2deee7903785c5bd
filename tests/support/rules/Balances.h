#pragma once

#include "shop/ShopManager.h"

namespace Kestrun {

/// What the player holds of a currency.
inline int Balance(CurrencyType currency) {
    return ShopManager::Instance()->GetBalance(currency);
}

/// Makes the player hold exactly so much of a currency, as if the game had handed it out.
inline void SetBalance(CurrencyType currency, int amount) {
    ShopManager& shop = *ShopManager::Instance();
    shop.DebitBalance(currency, shop.GetBalance(currency));
    shop.CreditBalance(currency, amount, CurrencySource::Generated);
}

} // namespace Kestrun
