/*
 * Raises its canvas to a second plane distance when the roller starts to grab dice, and puts it
 * back when the grab is finished.
 */
#include "battle_view/dice/roller/CanvasPlaneDistController.h"

#include "battle_view/dice/roller/PhysicalDiceRoller.h"
#include "engine/widgets/graphics/Canvas.h"

namespace Kestrun::FakeDiceRoller {

CanvasPlaneDistController::CanvasPlaneDistController(PhysicalDiceRoller& roller, float higherPlaneDist)
    : roller(roller), higherPlaneDist(higherPlaneDist) {}

void CanvasPlaneDistController::OnCreate() {
    const Ref<Canvas> canvas = GetNode().Get<Canvas>();
    const auto moveTo = [canvas](float distance) { return [canvas, distance] { canvas->SetPlaneDistance(distance); }; };
    lifetimeSubscriptions += roller->OnDiceGrab.Subscribe(moveTo(higherPlaneDist));
    // The distance is read once, here, so a grab ends at this value even if the canvas was moved
    // later.
    lifetimeSubscriptions += roller->OnDiceGrabFinished.Subscribe(moveTo(canvas->PlaneDistance()));
}

} // namespace Kestrun::FakeDiceRoller
