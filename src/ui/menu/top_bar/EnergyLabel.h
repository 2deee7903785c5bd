#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

/// The energy counter, with a tooltip that tells when the next point and the last one come back.
class EnergyLabel final : public Component {
public:
    void Refresh();
    /// It hides again by itself.
    void ShowTooltip();
    void HideTooltip() { tooltipGroup->SetActive(false); }

    Ref<Text> amountLabel;
    /// Takes the place of `energyGroup` once unlimited energy is owned.
    Ref<Node> noEnergyGroup;
    Ref<Node> energyGroup;
    Ref<Button> button;
    Ref<Node> maxGroup;
    Ref<Node> tooltipGroup;
    Ref<Text> nextLabel;
    Ref<Text> maxLabel;
    /// Takes the place of the whole counter while energy is switched off.
    Ref<Node> triangle;

private:
    void OnEnable() override;
};

} // namespace Kestrun
