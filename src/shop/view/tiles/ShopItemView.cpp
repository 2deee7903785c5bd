/*
 * Binds a content object to the tile's widgets and then polls it. `Init` writes the texts,
 * subscribes to the button and starts a routine that redraws the timer and the button every 0.2
 * seconds. Disabling the tile stops the routine and enabling it starts a new one. The content is
 * asked again at each redraw and at the click itself, so the action run is not the one that was
 * current when the button was drawn.
 */
#include "shop/view/tiles/ShopItemView.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "shop/view/tiles/ShopItemContent.h"
#include "ui/rewards/ShopClick.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/widgets/Waking.h"
#include "utility/text/FormatHelper.h"

namespace Kestrun {
namespace {

constexpr float RefreshSeconds = 0.2f;

} // namespace

void ShopItemView::Init(std::shared_ptr<const ShopItemContent> content) {
    shopItemContent = std::move(content);
    titleText->SetText(shopItemContent->Title());
    descriptionText->SetText(shopItemContent->Description());
    if (Sprite icon = shopItemContent->Icon())
        itemImage->SetSprite(std::move(icon));
    clicks = buyBttn->OnClick().Subscribe([this] { OnBuyClicked(); });
    RefreshButton();
    ShowContent();
}

void ShopItemView::ShowContent() {
    if (!shopItemContent)
        return;
    if (!IsWaking(*this))
        RefreshTimer();
    RefreshLabel(shopItemContent->PromoLabel());
    StartRefreshing();
}

void ShopItemView::RefreshButton() const {
    if (!shopItemContent || isLock || IsWaking(*this))
        return;
    const ShopItemViewButtonAction button = shopItemContent->ButtonAction();
    buyBttnText->SetText(button.text);
    SetBuyBttnInteractable(button.interactable);
}

void ShopItemView::SetBuyBttnInteractable(bool interactable) const {
    SetButtonInteractable(*buyBttn, interactable);
}

// The flag matters as much as the button's state: without it the next `RefreshButton` of the
// running routine would undo the lock within 0.2 seconds.
void ShopItemView::ToggleButtonLock(bool shouldLock) {
    isLock = shouldLock;
    SetBuyBttnInteractable(!shouldLock);
}

void ShopItemView::OnBuyClicked() const {
    ShopClick::SetPosition(GetNode().Position());
    // The action is held in a local, so it outlives the content if the call binds the tile to
    // another one.
    if (const auto action = shopItemContent->ButtonAction().action)
        action();
    RefreshButton();
}

void ShopItemView::StartRefreshing() {
    // `Init`, `ShowContent` and `OnEnable` can all lead here, and the running check keeps them
    // from starting a second routine.
    if (shopItemContent && IsActiveAndEnabled() && !refreshing.IsRunning())
        refreshing = StartRoutine(RefreshRoutine());
}

Routine ShopItemView::RefreshRoutine() {
    while (true) {
        RefreshTimer();
        RefreshButton();
        co_await WaitForSeconds(RefreshSeconds);
    }
}

// Needs bound content; both callers test for it first.
void ShopItemView::RefreshTimer() const {
    if (!timerObj)
        return;
    const TimeSpan left = shopItemContent->FreeTimeLeft();
    timerObj->SetActive(left > TimeSpan());
    timerText->SetText(Translate("chest_free", FormatHelper::ClockTime(left)));
}

} // namespace Kestrun
