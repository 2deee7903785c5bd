#pragma once

#include "engine/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Kestrun {

class Die;
class DieGridDetails;
class DieGridSide;
class DieOverviewPanel;
class SimpleShine;
class WindowDieUpgradeGrid;

/// One die in full. Here the player forges its next tier with shards and buys its sides with experience. It is filled
/// when it opens, and follows every upgrade from then on.
class DieInfoUI final : public Window {
public:
    DieInfoUI() : Window(WindowPriority::DieInfo, {&GameSoundsSO::basicMenu, &GameSoundsSO::basicMenu}) {}

    /// With `hideBottomBar` the menu's bottom bar is away while the window is open.
    void Init(Die& shownDie, bool hideBottomBar);
    void Close() { CloseWindow(); }

    void Refresh();
    void RefreshDieName();
    /// Tier 0 is at the bottom.
    void ScrollToTier(int index);
    void ScrollToTier();

    /// Forges the next tier.
    void ActionUpgrade();
    void ShowTutorialPopup() const;
    void ShowChameleonInfoPopup() const;

    // For the tutorials
    void LockBackBtn() { SetBackLocked(true); }
    void UnlockBackBtn() { SetBackLocked(false); }
    void ShouldLockScroll(bool locked);

    /// Raised after the forge button has done its work, even if the shards were short.
    Event<> OnActionUpgrade;

    Ref<Text> nameText;
    Ref<Text> lvlText;
    Ref<Node> lvlBox;
    Ref<DieOverviewPanel> overviewPanel;
    Ref<DieGridDetails> detailsPanel;
    Ref<WindowDieUpgradeGrid> upgradesPanel;
    Ref<ScrollView> upgradesScrollRect;
    Ref<Button> backBtn;
    Ref<Node> backBtnLock;
    Ref<Button> chameleonInfoBtn;
    /// Both are shown only while the shards pay for the next tier.
    Ref<Node> upgradeButton;
    Ref<Node> upgradeLabel;
    Ref<SimpleShine> upgradeShine;
    /// One spark of those that a bought side throws off.
    Template<Image> fxPrefab;
    Ref<Node> fxParent;

private:
    void OnOpened() override;
    void OnClosed() override;

    void OnUpgrade();
    void AnimateTierUpgrade();
    void AnimateSideUpgrade(const DieGridSide& side);
    void ShowLevel(int level);
    void SetBackLocked(bool locked);

    Ref<Die> die;
    bool bottom = false;
    Sequence levelUp;
};

} // namespace Kestrun
