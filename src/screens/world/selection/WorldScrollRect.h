#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class HorizontalLayoutGroup;
class ScrollView;
} // namespace Engine

namespace Kestrun {

/// Makes the scroll view on its node a pager, which snaps to the nearest page once after every drag. The pages are the
/// active children of the content.
class WorldScrollRect final : public Component {
public:
    /// Finds the pages, and announces the current one.
    void StartScrollRect();
    void UpdateActiveItems();

    /// The page that was last set or passed.
    int CurrentPage() const { return currentPage; }
    /// The page nearest to the middle right now; -1 if there is none.
    int GetCurrentPage() const;
    Node* CurrentPageObject() const;
    /// Jumps there, and raises `OnPageChanged` even if it was there already.
    void SetPage(int pageID);
    /// Makes it the current page without moving anything.
    void PageChanged(int pageID);

    Event<> OnPageChanged;

    /// The width of a page. From the start on it includes the gap to the next.
    float pageSize = 0.f;
    /// So many pages at each end never become current by dragging.
    int ignorePages = 0;
    Ref<HorizontalLayoutGroup> horizontalLayoutGroup;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Node* ScrollRectContent() const;
    int Pages() const { return static_cast<int>(activePageList.size()); }
    bool IsValidPage(int page) const { return page >= ignorePages && page < Pages() - ignorePages; }
    float PositionOf(int page) const { return -pageSize * static_cast<float>(page); }
    void JumpToCurrentPage();
    void BeginDrag();
    void Snap();

    Ref<ScrollView> scrollRect;
    std::vector<Ref<Node>> activePageList;
    int currentPage = 0;
    bool dragging = false;
    /// The snap after the last drag has begun.
    bool lerping = false;
};

} // namespace Kestrun
