#include "screens/world/selection/WorldScrollRect.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"

#include <cmath>

namespace Kestrun {

namespace {

/// A glide slower than this gives way to the snap.
constexpr float SnapSpeed = 300.f;
constexpr float SnapSeconds = 1.f;

} // namespace

void WorldScrollRect::OnCreate() {
    scrollRect = GetNode().Get<ScrollView>();
}

void WorldScrollRect::OnEnable() {
    subscriptions += scrollRect->OnDragBegan.Subscribe([this] { BeginDrag(); });
    subscriptions += scrollRect->OnDragEnded.Subscribe([this] { dragging = lerping = false; });
}

void WorldScrollRect::OnStart() {
    Layout::Flush();
    Padding& padding = horizontalLayoutGroup->padding;
    padding.left = std::trunc((GetNode().Size().x - pageSize) / 2.f);
    Layout::MarkDirty(horizontalLayoutGroup->GetNode());
    pageSize += horizontalLayoutGroup->spacing;
    StartScrollRect();
}

void WorldScrollRect::OnUpdate() {
    if (const int page = GetCurrentPage(); page != currentPage)
        PageChanged(page);
    if (!dragging && !lerping && std::abs(scrollRect->Velocity().x) < SnapSpeed)
        Snap();
}

void WorldScrollRect::OnDisable() {
    Tween::KillAll(ScrollRectContent());
}

void WorldScrollRect::StartScrollRect() {
    UpdateActiveItems();
    PageChanged(currentPage);
}

void WorldScrollRect::UpdateActiveItems() {
    const Node* content = ScrollRectContent();
    if (!content)
        return;

    activePageList.clear();
    for (const auto& child : content->Children()) {
        if (child->IsActiveSelf())
            activePageList.emplace_back(*child);
    }
    if (activePageList.empty())
        return;

    currentPage = Clamp(currentPage, 0, Pages() - 1);
    JumpToCurrentPage();
    PageChanged(currentPage);
}

int WorldScrollRect::GetCurrentPage() const {
    const Node* content = ScrollRectContent();
    if (!content || activePageList.empty())
        return -1;
    return Clamp(RoundToInt(-content->AnchoredPosition().x / pageSize), 0, Pages() - 1);
}

Node* WorldScrollRect::CurrentPageObject() const {
    const int page = GetCurrentPage();
    return page < 0 ? nullptr : activePageList[static_cast<std::size_t>(page)].Get();
}

void WorldScrollRect::SetPage(int pageID) {
    if (pageID < 0 || pageID >= Pages())
        return;
    currentPage = pageID;
    JumpToCurrentPage();
    OnPageChanged.Raise();
}

void WorldScrollRect::PageChanged(int pageID) {
    if (!IsValidPage(pageID))
        return;
    currentPage = pageID;
    OnPageChanged.Raise();
}

Node* WorldScrollRect::ScrollRectContent() const {
    return scrollRect ? scrollRect->content.Get() : nullptr;
}

void WorldScrollRect::JumpToCurrentPage() {
    // A snap or a glide that is under way would carry the content off again.
    Node& content = *scrollRect->content;
    Tween::KillAll(content);
    scrollRect->StopMovement();
    content.SetAnchoredPosition({PositionOf(currentPage), content.AnchoredPosition().y});
}

void WorldScrollRect::BeginDrag() {
    scrollRect->movement = ScrollMovement::Elastic;
    dragging = true;
    Tween::KillAll(ScrollRectContent());
}

void WorldScrollRect::Snap() {
    scrollRect->movement = ScrollMovement::Unrestricted;
    scrollRect->StopMovement();
    lerping = true;
    if (!activePageList.empty())
        Tween::MoveAnchoredX(scrollRect->content, PositionOf(currentPage), SnapSeconds)
            .SetEase(Ease::OutBack)
            .SetUnscaled();
}

} // namespace Kestrun
