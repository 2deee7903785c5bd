/*
 * One pointing hand serves all the lessons, so each way of showing it first goes through
 * `HideHand`, which puts it back on the canvas, hidden and with its finger at rest. Only then is
 * it turned and placed, either at a world position or as a child of its target. `fingertip`, read
 * once on waking, is the rest position from which every reach is worked out. Waiting for a page is
 * a separate routine with a time limit.
 */
#include "tutorial/menu/scene/MainMenuTutorialController.h"

#include "engine/widgets/graphics/Canvas.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "tutorial/TutorialManager.h"
#include "ui/widgets/TutorialHand.h"
#include "utility/scene/Waits.h"

#include <cmath>
#include <stdexcept>

namespace Kestrun::Tutorial {
namespace {

constexpr double WaitSeconds = 2.0;
constexpr float QuarterTurn = 90.f;
/// How far into its target the finger reaches when the hand is put beside it.
constexpr float Reach = 24.f;

/// From a point in the target's frame, measured from its middle, to the nearest point well inside it.
Vec2 ReachInto(const Node& target, Vec2 point) {
    // Without the lower bound of 0, a target under 48 units wide or high would turn the clamp's
    // limits round; with it, the finger aims at the middle of that axis.
    const Vec2 inside = glm::max(target.Size() / 2.f - Reach, Vec2(0.f));
    // For a target of 200 by 100 the limits are 76 and 26, so the point (170, -10) is drawn to
    // (76, -10) and the result is (-94, 0). A point within the limits gives no move.
    return glm::clamp(point, -inside, inside) - point;
}

// Counter-clockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
Vec2 Turned(Vec2 vector, float degrees) {
    const float radians = glm::radians(degrees);
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Routine WhenReadyRoutine(std::function<bool()> isReady, int intervalMilliseconds, std::function<void()> then,
                         std::function<void()> gaveUp) {
    try {
        co_await AsyncWaitExtensions::WaitUntilWithTimeout(std::move(isReady), TimeSpan::FromSeconds(WaitSeconds),
                                                           intervalMilliseconds);
    } catch (const AsyncWaitExtensions::TimeoutError&) {
        // Runs before the error is passed on, as nothing after the `throw` would. The callback may
        // be empty.
        if (gaveUp)
            gaveUp();
        throw;
    }
    then();
}

} // namespace

void MainMenuTutorialController::OnAwake() {
    TutorialManager::Instance()->mainMenuTutorialController = *this;
    // Must be read before any reach has moved the finger, since every reset returns it to this
    // spot.
    fingertip = pointingHand->GetInChildren<TutorialHand>(IncludeInactive::Yes)->GetNode().AnchoredPosition();
}

void MainMenuTutorialController::ShowPointingHand(const Node& target, Vec2 offset, DirectionPointing direction) {
    HideHand();
    SetPointingHandRotation(direction);
    pointingHand->SetActive(true);
    pointingHand->SetPosition(CalculateTargetPosition(target, offset));
}

void MainMenuTutorialController::ShowPointingHandOnParent(Node& parentTarget, Vec2 offset,
                                                          DirectionPointing direction) {
    HideHand();
    SetPointingHandRotation(direction);
    pointingHand->SetParent(parentTarget);
    pointingHand->SetAnchoredPosition(offset);
    // The hand is where it was asked to be, and its finger reaches into the target from there.
    Node& finger = pointingHand->GetInChildren<TutorialHand>(IncludeInactive::Yes)->GetNode();
    const float degrees = pointingHand->Rotation();
    // The finger's position is in the frame of the turned hand, but the reach is measured in the
    // target's. So the resting tip is turned into the target's frame, the move is found there, and
    // the move is turned back by the opposite angle before it is added.
    finger.SetAnchoredPosition(fingertip +
                               Turned(ReachInto(parentTarget, offset + Turned(fingertip, degrees)), -degrees));
    pointingHand->SetActive(true);
}

void MainMenuTutorialController::HideHand() {
    ResetPointingHand();
    slidingHand->SetActive(false);
}

void MainMenuTutorialController::ResetPointingHand() {
    // The hand goes with its parent when that is destroyed, so this check comes before any use of
    // it.
    if (!pointingHand)
        pointingHand = pointingHandPrefab.Instantiate(tutorialCanvas->GetNode());
    pointingHand->SetActive(false);
    pointingHand->SetParent(tutorialCanvas->GetNode());
    pointingHand->GetInChildren<TutorialHand>(IncludeInactive::Yes)->GetNode().SetAnchoredPosition(fingertip);
}

void MainMenuTutorialController::SetPointingHandRotation(DirectionPointing direction) const {
    if (direction < DirectionPointing::LeftUp || direction > DirectionPointing::RightUp)
        throw std::out_of_range("direction");
    // The order of the enum carries the angle: `LeftUp` is 0 degrees, `LeftDown` 90 and `RightUp`
    // 270. A new value in between would turn the ones after it.
    pointingHand->SetRotation(QuarterTurn * static_cast<float>(direction));
}

Vec2 MainMenuTutorialController::CalculateTargetPosition(const Node& target, Vec2 offset) {
    return target.WorldRect().Centre() + offset;
}

RoutineHandle MainMenuTutorialController::WhenReady(std::function<bool()> isReady, int intervalMilliseconds,
                                                    std::function<void()> then, std::function<void()> gaveUp) {
    return StartRoutine(WhenReadyRoutine(std::move(isReady), intervalMilliseconds, std::move(then), std::move(gaveUp)));
}

Ref<HeroScreenHeroItemView> MainMenuTutorialController::SirRalf() const {
    return heroScreenUI->GetHeroView(static_cast<int>(HeroID::sir_ralf));
}

} // namespace Kestrun::Tutorial
