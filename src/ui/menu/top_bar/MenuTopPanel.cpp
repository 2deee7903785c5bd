#include "ui/menu/top_bar/MenuTopPanel.h"

#include "content/remote/RemoteConfig.h"
#include "core/ITutorialStatus.h"
#include "data/save/GameData.h"
#include "ui/menu/MenuController.h"

namespace Kestrun {

void MenuTopPanel::OnStart() {
    lifetimeSubscriptions += MenuController::OnScreenOpened.Subscribe([this](MenuScreenType) { ShowAdequateViews(); });
    lifetimeSubscriptions += ITutorialStatus::OnInProgressChanged.Subscribe([this](bool) { RefreshNoAds(); });
    ShowAdequateViews();
    RefreshNoAds();
}

void MenuTopPanel::BttnShopClick() {
    MenuController::Instance()->CloseSummary();
    MenuController::Instance()->OpenShopScreen();
}

void MenuTopPanel::ShowAdequateViews() {
    const bool showKeys = RemoteConfig::DiceDistribution() == DiceDistribution::Old ||
                          MenuController::Instance()->CurrentActiveScreenType() == MenuScreenType::SHOP;
    keysView->SetActive(showKeys);
    globalShardsView->SetActive(!showKeys);
}

void MenuTopPanel::RefreshNoAds() {
    noAdsIndicator->SetActive(!TutorialStatus().InProgress() && !GameData::AccountData().NoAdsActive());
}

} // namespace Kestrun
