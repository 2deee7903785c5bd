/*
 * Keeps the energy refills and the unlimited offer in step with the save, the remote config and
 * the player's currency. While enabled, the panel redraws everything through Refresh: once at the
 * start, every second for the countdowns, and whenever energy changes or a purchase is made. The
 * buy actions only pass the request on, and the panel relies on those triggers to show the
 * outcome.
 */
#include "shop/view/energy/EnergyPanel.h"

#include "content/remote/RemoteConfig.h"
#include "data/energy/EnergyManager.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/ShopManager.h"
#include "shop/store/StoreManager.h"
#include "shop/view/energy/EnergyItemView.h"
#include "ui/rewards/ShopClick.h"
#include "ui/widgets/Waking.h"
#include "utility/text/FormatHelper.h"

#include <fmt/compile.h>

namespace Kestrun {
namespace {

constexpr float RefreshSeconds = 1.f;

// The group is hidden once the timer has run out, though its text is still written.
void ShowCooldown(const EnergyItemView& item, const TimerData& timer) {
    item.cooldownGroup->SetActive(!timer.IsCompleted());
    item.cooldownLabel->SetText(FormatHelper::TimeCompact(timer.GetTimeLeft()));
}

/// A limit of 0 allows no refill at all, and is not shown.
void ShowLimit(const EnergyItemView& item, int count, int limit) {
    item.limitGroup->SetActive(limit > 0);
    // With 2 of 5 used, this reads "DAILY LIMIT (2 / 5)".
    item.limitLabel->SetText(fmt::format(FMT_COMPILE("DAILY LIMIT ({} / {})"), count, limit));
}

} // namespace

void EnergyPanel::OnEnable() {
    // The first repeat comes after a full second, so the direct call at the end draws the panel at
    // once.
    CallRepeating(RefreshSeconds, RefreshSeconds, [this] { Refresh(); });
    subscriptions += EnergyManager::EnergyChangedEvent.Subscribe([this] { Refresh(); });
    subscriptions += ShopManager::OnPurchaseEvent.Subscribe([this] { Refresh(); });
    Refresh();
}

void EnergyPanel::Refresh() {
    // Its own waking refreshes it from what holds then, later in the same call.
    if (IsWaking(*this))
        return;
    if (!RemoteConfig::EnergyOn()) {
        // The offer's strip is not a child of this node, so hiding the panel would leave it on
        // screen.
        noEnergyGroup->SetActive(false);
        SetActive(false);
        return;
    }
    // Owning unlimited energy hides the refills but does not end the refresh, because the strip
    // stays visible and still has to be marked as active below.
    const bool unlimited = GameData::AccountData().NoEnergyActive();
    if (unlimited)
        SetActive(false);

    labelReset->SetText("DAILY LIMIT RESETS IN: <sprite name=white_time> " +
                        FormatHelper::TimeCompact(EnergyManager::EnergyData().claimReset.GetTimeLeft()));
    RefreshFreeItem();
    RefreshAdItem();
    RefreshHardItem();
    RefreshUnlimited(unlimited);
}

void EnergyPanel::RefreshFreeItem() const {
    const EnergyData& state = EnergyManager::EnergyData();
    freeItem->amountLabel->SetText(std::to_string(RemoteConfig::EnergyShopFree().amount));
    ShowCooldown(*freeItem, state.claimFree);
    freeItem->buyButton->SetInteractable(state.claimFree.IsCompleted());
}

void EnergyPanel::RefreshAdItem() const {
    const EnergyData& state = EnergyManager::EnergyData();
    const auto terms = RemoteConfig::EnergyShopAd();
    adItem->amountLabel->SetText(std::to_string(terms.amount));
    ShowCooldown(*adItem, state.claimAd);
    ShowLimit(*adItem, state.claimAdCount, terms.limit);
    // Both conditions must hold. At 3 of 3 the button stays locked even after the cooldown has
    // ended, and a limit of 0 locks it from the start, since 0 < 0 is false.
    adItem->buyButton->SetInteractable(state.claimAdCount < terms.limit && state.claimAd.IsCompleted());
}

void EnergyPanel::RefreshHardItem() const {
    const EnergyData& state = EnergyManager::EnergyData();
    const auto terms = RemoteConfig::EnergyShopHard();
    hardItem->amountLabel->SetText(std::to_string(terms.amount));
    ShowLimit(*hardItem, state.claimHardCount, terms.limit);
    // Affordability is checked anew at each refresh, so the button follows the balance after a
    // purchase elsewhere in the shop.
    hardItem->buyButton->SetInteractable(state.claimHardCount < terms.limit &&
                                         ShopManager::Instance()->PurchasePossible(CurrencyType::Hard, terms.cost));
    hardItem->buyLabel->SetText(fmt::format(FMT_COMPILE("<sprite name=hard> {}"), terms.cost));
}

void EnergyPanel::RefreshUnlimited(bool owned) const {
    // The store is asked for a price only while the offer is not owned.
    priceLabel->SetText(owned ? "ACTIVE!" : StoreManager::Instance()->GetPriceText(NoEnergyOfferId));
    button->SetInteractable(!owned);
    if (owned)
        buttonImage->SetSprite(activatedSprite);
}

void EnergyPanel::ActionBuyFree() {
    EnergyManager::BuyEnergyFree();
}

void EnergyPanel::ActionBuyAd() {
    EnergyManager::BuyEnergyAd();
}

void EnergyPanel::ActionBuyHard() {
    EnergyManager::BuyEnergyHard();
}

void EnergyPanel::ActionBuyNoEnergy() {
    ShopClick::SetPosition(priceLabel->GetNode().Position());
    // The callback holds a Ref and tests it instead of capturing this, so that a purchase
    // completed after the panel is gone does nothing here.
    ShopManager::Instance()->MakePurchase(NoEnergyOfferId, [self = Ref<EnergyPanel>(*this)] {
        if (self)
            self->Refresh();
    });
}

} // namespace Kestrun
