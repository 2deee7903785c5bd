/*
 * Rests the strip of cards on a page by tweening its x to PagePosition, which is minus itemSize
 * times currentItemIdx. A drag suspends this; its end, a slow scroll or the auto-turn timer leads
 * to TurnPages, which does the snapping. The page count is cached, so UpdateActiveItems has to run
 * again whenever cards are shown or hidden.
 */
#include "shop/view/offer_grids/SpecialOffersGridSnap.h"

#include "content/remote/RemoteConfig.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Kestrun::UI::MainMenu {
namespace {

constexpr float SnapSeconds = 0.5f;
constexpr float SnapBelowSpeed = 200.f;
/// The share of a page that a swipe must exceed to turn it.
constexpr float SwipeThreshold = 0.25f;

} // namespace

void SpecialOffersGridSnap::OnEnable() {
    subscriptions += scrollRect->OnDragBegan.Subscribe([this] { OnBeginDrag(); });
    subscriptions += scrollRect->OnDragEnded.Subscribe([this] { OnEndDrag(); });
    currentItemIdx = 0;
    UpdateActiveItems();
}

// Its width is known only once the page has been laid out.
void SpecialOffersGridSnap::OnStart() {
    CallLater(0.f, [this] { CentreFirstCard(); });
}

void SpecialOffersGridSnap::OnDisable() {
    dragging = false;
    Tween::KillAll(Strip());
}

void SpecialOffersGridSnap::UpdateActiveItems() {
    itemsCount = static_cast<int>(std::ranges::count_if(Strip().Children(), &Node::IsActiveSelf));
    if (itemsCount == 0)
        return;
    dragStartPosition = 0.f;
    SetPage(currentItemIdx);
    scrollRect->StopMovement();
}

void SpecialOffersGridSnap::SetPage(int pageID) {
    if (itemsCount == 0)
        return;
    // With no items the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; hence the check above.
    currentItemIdx = std::clamp(pageID, 0, itemsCount - 1);
    // A snap under way may be heading for a page that is gone.
    Tween::KillAll(Strip());
    Strip().SetAnchoredPosition({PagePosition(), Strip().AnchoredPosition().y});
}

void SpecialOffersGridSnap::OnFixedUpdate() {
    if (itemsCount == 0 || dragging)
        return;
    // Once a snap has started, lerping stays true until the next drag ends, so the page is not
    // snapped afresh at each step.
    if (!lerping && std::abs(scrollRect->Velocity().x) < SnapBelowSpeed)
        TurnPages(0);
    if (!canAutoScroll)
        return;

    actionTimer += Time::FixedDeltaTime;
    if (actionTimer >= static_cast<float>(RemoteConfig::SpSwipeTimeDelay())) {
        MoveToNextOffer();
        actionTimer = 0.f;
        canAutoScroll = false;
    }
}

void SpecialOffersGridSnap::OnBeginDrag() {
    scrollRect->movement = ScrollMovement::Elastic;
    dragStartPosition = Strip().AnchoredPosition().x;
    dragging = true;
    canAutoScroll = false;
    Tween::KillAll(Strip());
}

void SpecialOffersGridSnap::OnEndDrag() {
    dragging = false;
    lerping = false;
    // In pages, positive when the strip has moved left. With an itemSize of 400, a move from 0 to
    // -120 gives 0.3 and turns to the next card, while -80 gives 0.2 and springs back.
    const float travel = (dragStartPosition - Strip().AnchoredPosition().x) / itemSize;
    if (travel > SwipeThreshold)
        MoveToNextOffer();
    else if (travel < -SwipeThreshold)
        MoveToPreviousOffer();
    else
        TurnPages(0);
    actionTimer = 0.f;
    canAutoScroll = true;
}

// With a view 1000 wide, cards of 400 and gaps of 20, itemSize is 420 and both margins are 300.
void SpecialOffersGridSnap::CentreFirstCard() const {
    auto& row = *Strip().Get<HorizontalLayoutGroup>();
    // The same margin at the right lets the last card rest in the middle while it is held.
    row.padding.left = row.padding.right = std::trunc((GetNode().Size().x - (itemSize - row.spacing)) / 2.f);
    Layout::MarkDirty(Strip());
}

void SpecialOffersGridSnap::TurnPages(int pages) {
    if (itemsCount == 0)
        return;
    // Adding itemsCount keeps the remainder from being negative: of four cards, one back from page
    // 0 is (0 - 1 + 4) % 4 = 3.
    currentItemIdx = (currentItemIdx + pages + itemsCount) % itemsCount;
    lerping = true;
    // The easing overshoots its target, which a movement held to the content's bounds would resist
    // at the first and last card. OnBeginDrag brings Elastic back.
    scrollRect->movement = ScrollMovement::Unrestricted;
    scrollRect->StopMovement();
    Tween::KillAll(Strip());
    Tween::MoveAnchoredX(Strip(), PagePosition(), SnapSeconds).SetEase(Ease::OutBack);
}

Node& SpecialOffersGridSnap::Strip() const {
    return *scrollRect->content;
}

} // namespace Kestrun::UI::MainMenu
