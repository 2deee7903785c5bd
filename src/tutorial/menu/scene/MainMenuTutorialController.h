#pragma once

#include "core/Controller.h"

#include <functional>

namespace Engine {
class Canvas;
}

namespace Kestrun {
class HeroInfoUI;
class HeroScreenHeroItemView;
class HeroScreenUI;
class HeroUpgradesPanel;
class SummaryUI;
} // namespace Kestrun

namespace Kestrun::Tutorial {

/// The corner from which the hand points at its target. Each is a quarter turn counter-clockwise from the one before.
enum class DirectionPointing { LeftUp, LeftDown, RightDown, RightUp };

/// What the tutorials have in the menu: the one pointing hand, a blocker over the page, and the panels they teach.
class MainMenuTutorialController final : public Core::Controller<MainMenuTutorialController> {
public:
    // An offset is that of the fingertip from the target's middle.

    /// The hand stays on the tutorials' own layer, where it is put once: it does not follow a target that moves.
    void ShowPointingHand(const Node& target, Vec2 offset = {},
                          DirectionPointing direction = DirectionPointing::LeftUp);
    /// The hand becomes the target's child, and so is hidden whenever the target is. Put beside the target, it reaches
    /// into it with its finger.
    void ShowPointingHandOnParent(Node& parentTarget, Vec2 offset = {},
                                  DirectionPointing direction = DirectionPointing::LeftUp);
    void HideHand();

    /// Keeps touches from the page, but not from the two bars.
    void ToggleMainScreenLock(bool shouldLock) const { lockMainScreenContent->SetActive(shouldLock); }

    /// Calls `then` once `isReady` holds, which is tested after every interval for at most two seconds. Otherwise the
    /// wait gives up: `then` never runs, `gaveUp` does, and the time-out ends the routine as an error.
    RoutineHandle WhenReady(std::function<bool()> isReady, int intervalMilliseconds, std::function<void()> then,
                            std::function<void()> gaveUp = {});

    /// The first hero's card.
    Ref<HeroScreenHeroItemView> SirRalf() const;

    Ref<SummaryUI> summaryUI;
    Ref<HeroScreenUI> heroScreenUI;
    Ref<HeroInfoUI> heroInfoUI;
    Ref<HeroUpgradesPanel> heroUpgradesPanel;
    Ref<Node> lockMainScreenContent;
    /// The layer on which the hands rest.
    Ref<Canvas> tutorialCanvas;
    Ref<Node> pointingHand;
    /// Replaces a hand that was destroyed with the control it stood on.
    Template<Node> pointingHandPrefab;
    /// No menu lesson asks for a drag, so it is only ever hidden.
    Ref<Node> slidingHand;

private:
    void OnAwake() override;

    void ResetPointingHand();
    void SetPointingHandRotation(DirectionPointing direction) const;
    /// The target's middle, in the world, and the offset from there.
    static Vec2 CalculateTargetPosition(const Node& target, Vec2 offset);

    /// Where the finger is in the hand that does not reach.
    Vec2 fingertip{0.f};
};

} // namespace Kestrun::Tutorial
