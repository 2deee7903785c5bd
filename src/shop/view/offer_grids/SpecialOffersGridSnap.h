#pragma once

#include "utility/Prelude.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Kestrun::UI::MainMenu {

/// Turns the horizontal scroll view on its node into a carousel: a card a page, one page a swipe, wrapping around at
/// both ends. It also turns one page by itself, and does so again only after the player has dragged it.
class SpecialOffersGridSnap final : public Component {
public:
    /// Takes the active children of the content for its pages.
    void UpdateActiveItems();
    int ItemsCount() const { return itemsCount; }
    int CurrentPage() const { return currentItemIdx; }

    void MoveToNextOffer() { TurnPages(1); }
    void MoveToPreviousOffer() { TurnPages(-1); }
    /// Without animation. The page is clamped.
    void SetPage(int pageID);

    Ref<ScrollView> scrollRect;
    /// The width of a card and of the gap after it.
    float itemSize = 0.f;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    void OnBeginDrag();
    void OnEndDrag();
    void CentreFirstCard() const;
    void TurnPages(int pages);
    Node& Strip() const;
    float PagePosition() const { return -itemSize * static_cast<float>(currentItemIdx); }

    int itemsCount = 0;
    int currentItemIdx = 0;
    float dragStartPosition = 0.f;
    bool dragging = false;
    /// A snap has been started since the last drag.
    bool lerping = false;
    float actionTimer = 0.f;
    bool canAutoScroll = true;
};

} // namespace Kestrun::UI::MainMenu
