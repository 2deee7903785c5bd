// The two questions about a chest that depend on the player, kept apart so that the tables link without the save.

#include "content/ContentShop.h"
#include "data/clock/ServerTime.h"
#include "data/save/PlayerSettings.h"
#include "shop/ShopManager.h"

namespace Content {

TimeSpan ContentShop::ParsedChest::TimeLeft() const {
    return Kestrun::PlayerSettings::GetFreeChestTimer(chestID) - Kestrun::ServerTime::UtcNow();
}

Kestrun::Price ContentShop::ParsedChest::Price() const {
    return PriceFor(Kestrun::Shop::ShopManager::Instance()->GetBalance(CurrencyType::Key), TimeLeft());
}

} // namespace Content
