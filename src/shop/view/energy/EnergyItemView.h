#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

/// The widgets of one way to refill energy, which `EnergyPanel` fills.
class EnergyItemView final : public Component {
public:
    Ref<Node> cooldownGroup;
    Ref<Text> cooldownLabel;
    Ref<Node> limitGroup;
    Ref<Text> limitLabel;
    Ref<Text> amountLabel;
    Ref<Button> buyButton;
    Ref<Text> buyLabel;
};

} // namespace Kestrun
