#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// The share of a screen's insets that is kept clear; devices report more than their notch needs.
inline constexpr float DefaultInsetStrength = 0.7f;

/// Draws the top and bottom of a full-screen node in from the screen's insets, once, when it is created.
class SafeArea final : public Component {
public:
    float adjustStrength = DefaultInsetStrength;
    bool adjustTop = true;
    bool adjustBot = true;

private:
    void OnCreate() override;
};

/// Grows a panel on the top edge downward by the screen's top inset, once, when it is created.
class SafeArea_TopPanel final : public Component {
public:
    float adjustStrength = DefaultInsetStrength;

private:
    void OnCreate() override;
};

} // namespace Kestrun
