/*
 * Answers the top bar's buttons and decides which of its changing parts show. Opening a page
 * chooses between keys and shards, while purchases, changed offers and the tutorial's progress
 * update the no-ads mark. Both are also worked out once at the start, as the events tell only of
 * later changes.
 */
#include "ui/menu/top_bar/MenuTopPanel.h"

#include "content/remote/RemoteConfig.h"
#include "core/ITutorialStatus.h"
#include "data/save/GameData.h"
#include "shop/ShopEvents.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void MenuTopPanel::OnStart() {
    lifetimeSubscriptions += MenuController::OnScreenOpened.Subscribe([this](MenuScreenType) { ShowAdequateViews(); });
    lifetimeSubscriptions += ITutorialStatus::OnInProgressChanged.Subscribe([this](bool) { RefreshNoAds(); });
    lifetimeSubscriptions += ShopManager::OnPurchaseEvent.Subscribe([this] { RefreshNoAds(); });
    lifetimeSubscriptions += SpecialOffersManager::OffersChangedEvent.Subscribe([this] { RefreshNoAds(); });
    ShowAdequateViews();
    RefreshNoAds();
}

void MenuTopPanel::BttnShopClick() {
    // The summary is closed before the shop page is opened.
    MenuController::Instance()->CloseSummary();
    MenuController::Instance()->OpenShopScreen();
}

void MenuTopPanel::BttnSettingsClick() {
    WindowController::Instance()->Show_SettingsWindow();
}

// Depending on the remote setting, this either asks for the no-ads window by an event or does the
// same as the shop button.
void MenuTopPanel::BttnNoAdsClick() {
    if (RemoteConfig::NoAdsVariant())
        ShopEvents::OnNoAdsWindowRequested.Raise();
    else
        BttnShopClick();
}

void MenuTopPanel::ShowAdequateViews() {
    // With the old dice distribution keys show on every page. Otherwise they show only in the
    // shop, so going from there to the heroes puts the shards in their place.
    const bool showKeys = RemoteConfig::DiceDistribution() == DiceDistribution::Old ||
                          MenuController::Instance()->CurrentActiveScreenType() == MenuScreenType::SHOP;
    keysView->SetActive(showKeys);
    globalShardsView->SetActive(!showKeys);
}

void MenuTopPanel::RefreshNoAds() {
    // The mark needs both: no tutorial under way, and ads not yet removed. Each of the events that
    // refresh it may change one of these.
    noAdsIndicator->SetActive(!TutorialStatus().InProgress() && !GameData::AccountData().NoAdsActive());
}

} // namespace Kestrun
