#pragma once

#include "utility/Prelude.h"

#include <span>

namespace Engine {
class Text;
}

namespace Kestrun {

class Ball;
class Bar;
class BarThresholds;

/// How a card shows health. A preview lasts until the next `SetHealth`.
class HealthView : public Component {
public:
    virtual void SetHealth(int currentHealth, int maxHealth) = 0;

    virtual void ShowChange(int currentHealth, int maxHealth, int change) = 0;
    virtual void SetThresholds(std::span<const int> /*healthThresholds*/, int /*maxHealth*/) {}
};

/// Health as a flask with a number. Its preview never shows more than full, but may show less than nothing.
class HealthBall final : public HealthView {
public:
    Ref<Text> amountText;
    Ref<Ball> ball;

    void SetHealth(int currentHealth, int maxHealth) override;
    void ShowChange(int currentHealth, int maxHealth, int change) override;
};

/// Health as a bar, the only form that marks thresholds.
class HealthBar final : public HealthView {
public:
    Ref<Bar> bar;
    Ref<BarThresholds> barThresholds;

    void SetHealth(int currentHealth, int maxHealth) override;
    void ShowChange(int currentHealth, int maxHealth, int change) override;
    void SetThresholds(std::span<const int> healthThresholds, int maxHealth) override;
};

} // namespace Kestrun
