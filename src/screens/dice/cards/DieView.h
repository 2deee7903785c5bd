#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class Die;
class GrayableGraphic;
class PulsatingUIElement;
class ShardsBar;

/// A die's card: picture, name, level and shards, with a badge for each kind of upgrade that can be paid for. While it
/// is enabled it refreshes after every die upgrade.
class DieView final : public Component {
public:
    void SetDie(Die& die);
    /// Shows only the picture, the name and a bar of this fill.
    void SetDie(Die& die, float overrideBarProgress);
    void Refresh();

    const Ref<Die>& AssignedDie() const { return assignedDie; }
    /// Shown at the next `Refresh`.
    void SetAssignedDie(Ref<Die> die) { assignedDie = std::move(die); }

    // For the tutorials. The card of a die that is not owned can still be tapped.
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    void ShowTutorialHand() { tutorialHand->SetActive(true); }
    void HideTutorialHand() { tutorialHand->SetActive(false); }

    Event<> OnClick;

    Ref<Image> background;
    Ref<Image> itemBackground;
    Ref<Image> itemIcon;
    Ref<Text> itemName;
    Ref<Button> button;
    Ref<ShardsBar> shardsBar;
    Ref<GrayableGraphic> itemIconGrayable;
    Ref<GrayableGraphic> itemBackgroundGrayable;
    Ref<Node> lockGroup;
    Sprite unlockedSprite;
    Sprite lockedSprite;
    Ref<PulsatingUIElement> indicatorSide;
    Ref<PulsatingUIElement> indicatorTier;
    Ref<Node> lockImage;
    Ref<Node> tutorialHand;
    Ref<Text> lvlLabel;
    Ref<Node> lockedLvlBg;

private:
    void OnEnable() override;

    void ShowPictureAndName();
    void ShowOwned(bool owned);
    void SetLocked(bool locked);

    Ref<Die> assignedDie;
};

} // namespace Kestrun
