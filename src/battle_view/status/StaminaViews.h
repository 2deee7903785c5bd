#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Text;
}

namespace Kestrun {

class Ball;
class Bar;

/// How a card shows stamina. A preview lasts until the next `SetStamina`.
class StaminaView : public Component {
public:
    virtual void SetStamina(int currentStamina, int maxStamina) = 0;
    virtual void ShowChange(int currentStamina, int maxStamina, int change) = 0;
};

/// Stamina as a flask with a number. Its preview may show more than full.
class StaminaBall final : public StaminaView {
public:
    Ref<Text> amountText;
    Ref<Ball> ball;

    void SetStamina(int currentStamina, int maxStamina) override;
    void ShowChange(int currentStamina, int maxStamina, int change) override;
};

/// Stamina as a bar.
class StaminaBar final : public StaminaView {
public:
    Ref<Bar> bar;

    void SetStamina(int currentStamina, int maxStamina) override;
    void ShowChange(int currentStamina, int maxStamina, int change) override;
};

} // namespace Kestrun
