#pragma once

#include "battle_view/status/ActionValueText.h"
#include "battle_view/status/CursedReverse.h"
#include "battle_view/status/HealthViews.h"
#include "battle_view/status/StaminaViews.h"

#include <string>

namespace Engine {
class Image;
}

namespace Kestrun {

// Touches pass through all of these.

HealthBall& BuildHealthBall(Node& parent, const Anchor& place);
StaminaBall& BuildStaminaBall(Node& parent, const Anchor& place);
HealthBar& BuildHealthBar(Node& parent, const Anchor& place);
StaminaBar& BuildStaminaBar(Node& parent, const Anchor& place);

ActionValueText& BuildActionValueText(Node& parent);
/// Over all of a card's back, and inactive at first.
CursedReverse& BuildCursedReverse(Node& parent);

/// A throbbing outline of light around the parent, inactive at first.
Node& BuildHalo(Node& parent, std::string name, const Color& color, Sprite shape = Sprite("ui/highlight"));

} // namespace Kestrun
