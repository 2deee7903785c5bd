#pragma once

#include "utility/Prelude.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// Turns its node without end.
class SimpleRotation final : public Component {
public:
    /// Degrees a second, counter-clockwise.
    float speed = -30.f;

private:
    void OnLateUpdate() override { GetNode().SetRotation(GetNode().Rotation() + speed * Time::DeltaTime()); }
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
