#pragma once

#include "battle/BattleFwd.h"
#include "core/Controller.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Kestrun {
class SpellsPanel;
}

namespace Kestrun::Tutorial {

/// What a tutorial may do to the battle screen: lock its controls, its dice and its targets, and show a hand. Nothing
/// here is undone by itself, except that every roll frees the dice.
class BattleTutorialController final : public Core::Controller<BattleTutorialController> {
public:
    /// In world space.
    struct Slide {
        Vec2 from;
        Vec2 to;
    };

    /// One overlay blocks both buttons, and stands in for their own locks.
    void LockBottomPanel() { SetBottomPanelLocked(true); }
    void UnlockBottomPanel() { SetBottomPanelLocked(false); }
    void LockSpellsBtn() { SetLocked(*spellsBtn, *spellLock, true); }
    void UnlockSpellsBtn() { SetLocked(*spellsBtn, *spellLock, false); }
    void LockNextTurnBtn() { SetLocked(*nextTurnBtn, *nextTurnLock, true); }
    void UnlockNextTurnBtn() { SetLocked(*nextTurnBtn, *nextTurnLock, false); }
    void UnlockOnlySpellsBtn();
    void UnlockOnlyNextTurnBtn();
    void LockSettingsButton() { SetLocked(*settingsBtn, *settingsBtnLock, true); }
    void UnlockSettingsButton() { SetLocked(*settingsBtn, *settingsBtnLock, false); }

    // A blocked die cannot be dragged, but a tap still shows its faces.
    void AllowOnlyOneDieInteraction(GameplayDie& die);
    void BlockDiceInteraction(const GameplayDice& dice);
    void BlockAllDiceInteraction();
    void UnlockAllDiceInteraction();

    void MakeHeroUntargetable();
    void MakeHeroTargetable();
    /// Both are about the first enemy only.
    void MakeEnemyUntargetable();
    void MakeEnemyTargetable();

    // One hand shows at a time. It does not follow what moves after the call.
    void ShowPointingHand(const Node& target, Vec2 offset = {});
    void ShowSlidingHand(const Node& from, const Node& to, Vec2 fromOffset = {}, Vec2 toOffset = {});
    void HideHand();
    /// The way that the sliding hand goes, while it shows.
    const std::optional<Slide>& CurrentSlide() const { return slide; }

    /// After so many seconds of game time, unless the battle is left before.
    void DelayedCall(std::function<void()> action, float delay);

    Ref<Node> bottomPanelLock;
    Ref<Node> spellLock;
    Ref<Node> nextTurnLock;
    Ref<Node> settingsBtnLock;
    Ref<Button> nextTurnBtn;
    Ref<Button> spellsBtn;
    Ref<Button> settingsBtn;
    Ref<SpellsPanel> spellsPanel;

    // What the hands point at.
    Ref<Node> staminaBall;
    Ref<Node> incomingDamage;
    Ref<Node> rerollArea;
    Ref<Node> sacrificeArea;
    Ref<Node> nextPhaseBtn;
    Ref<Node> manaPanel;

    /// The layer of both hands. It lies over the hints, and so has to give way to every other window.
    Ref<CanvasGroup> tutorialCanvas;
    /// Each has its origin on what it points at.
    Ref<Node> slidingHand;
    Ref<Node> pointingHand;

private:
    void OnAwake() override;
    void OnLateUpdate() override;

    static void SetLocked(Button& button, Node& lock, bool locked);
    void SetBottomPanelLocked(bool locked);

    std::optional<Slide> slide;
    Tween slidingLoop;
};

} // namespace Kestrun::Tutorial
