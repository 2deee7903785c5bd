#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class ScrollView;
class Text;
} // namespace Engine

namespace Kestrun {

class WorldLabel;
class WorldListItemView;
class WorldScrollRect;

/// The pager of world cards. Paging only looks at a world; the select button makes it the selected one.
class WorldSelectionUI final : public Component {
public:
    /// Opens on the selected world.
    void Open();
    void Close() { SetActive(false); }
    bool IsActive() const { return GetNode().IsActiveSelf(); }

    void BttnSelectClick();
    void BttnWorldNextClick() { TurnPage(1); }
    void BttnWorldPreviousClick() { TurnPage(-1); }

    void DisableScrolling() { SetScrolling(false); }
    void EnableScrolling() { SetScrolling(true); }
    void LockSelectBtn() { SetSelectBtnLocked(true); }
    void UnlockSelectBtn() { SetSelectBtnLocked(false); }

    Event<> OnOpen;
    /// The select button has led to the level map.
    Event<> OnLevelSelectionOpened;

    Ref<WorldLabel> worldLabel;
    Template<WorldListItemView> worldItemTemplate;
    Ref<Node> comingSoonCard;
    Ref<ScrollView> scrollRect;
    Ref<WorldScrollRect> worldScrollRect;
    /// Each goes grey at its end of the pager, where it leads nowhere, and both while the cards may not move.
    Ref<Button> previousWorldBtn;
    Ref<Button> nextWorldBtn;
    Ref<Button> selectBtn;
    Ref<Node> selectBtnLock;
    Ref<Text> selectBtnText;
    Ref<CanvasGroup> selectBtnCanvasGroup;

private:
    void OnStart() override;

    void PrepareWorldList();
    void ScrollToCurrentWorld();
    void TurnPage(int step);
    void SelectedWorldChanged_Callback();
    void RefreshSelectedWorld();
    void RefreshBttnSelect();
    void RefreshArrows();
    void SetScrolling(bool scrolls);
    void SetSelectBtnLocked(bool locked);

    std::vector<Ref<WorldListItemView>> worldItemList;
    /// The world on display. One past the last world is the coming-soon card.
    int selectedWorldID = 0;
    bool scrolling = true;
};

} // namespace Kestrun
