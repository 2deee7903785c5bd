#pragma once

#include "utility/Prelude.h"

namespace Kestrun::FakeDiceRoller {

class PhysicalDiceRoller;

/// Moves the `Canvas` of its node to another distance from the camera while a roller grabs its dice.
class CanvasPlaneDistController final : public Component {
public:
    CanvasPlaneDistController(PhysicalDiceRoller& roller, float higherPlaneDist);

private:
    void OnCreate() override;

    Ref<PhysicalDiceRoller> roller;
    float higherPlaneDist;
};

} // namespace Kestrun::FakeDiceRoller
