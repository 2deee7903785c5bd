/*
 * Fills the promotion's banner from the remote configuration and the shop's chests. Enabling it
 * sets the texts and picture once, then keeps the countdown going with a call each second until it
 * is disabled.
 */
#include "screens/chests/promo/PromoBanner.h"

#include "content/assets/AssetsShop.h"
#include "content/remote/RemoteConfig.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "utility/text/FormatHelper.h"

#include <algorithm>

namespace Kestrun {

const ContentShop::ParsedChest* PromoBanner::PromoChest() {
    const auto& chests = ContentShop::Instance().chests;
    // The result points into the shop's own list, so it holds only as long as that list is
    // unchanged.
    const auto chest = std::ranges::find(chests, ChestType::Promo, &ContentShop::ParsedChest::chestType);
    return chest != chests.end() ? &*chest : nullptr;
}

void PromoBanner::OnEnable() {
    RefreshUI();
    CallRepeating(1.f, 1.f, [this] { RefreshTimer(); });
    // The first repeated call comes after a second, so the countdown is set at once here.
    RefreshTimer();
}

void PromoBanner::RefreshUI() {
    const std::string& mode = RemoteConfig::NewDiceShopBanner();
    if (mode == RemoteConfig::BannerOff)
        return;
    const bool sellsChest = mode == RemoteConfig::BannerPromoChest;
    headerText->SetText(Translate(sellsChest ? "shop_banner_chest" : "shop_banner_no_chest"));
    promoChestLabel->SetActive(sellsChest);
    greaterChanceLabel->SetActive(!sellsChest);
    // In either mode the picture is that of the promo chest; without one it stays as it was.
    if (const auto* chest = PromoChest())
        chestImage->SetSprite(AssetsShop::Instance().GetChestClosedSprite(chest->chestSpriteID));
}

// On the device's clock. Its end changes only this text: the chest is meant to stay on sale.
void PromoBanner::RefreshTimer() {
    // At exactly zero the promotion counts as ended.
    const TimeSpan left = RemoteConfig::NewDiceShopBannerTimer() - Time::UtcNow();
    timerText->SetText(left > TimeSpan() ? FormatHelper::TimerToString(left) : Translate("shop_banner_timer_end"));
}

} // namespace Kestrun
