#pragma once

#include "engine/tween/Tween.h"
#include "utility/Prelude.h"

#include <optional>

namespace Kestrun {

/// The pulse of a badge that asks for attention. Show it with `ActivateIn` and hide it with `Deactivate`.
class PulsatingUIElement final : public Component {
public:
    /// These show the node and start the pulse anew, each with its own ease.
    void ActivateIn() { Activate(easeIn); }
    void ActivateOut() { Activate(easeOut); }
    /// Hides the node, at its resting scale.
    void Deactivate();
    bool IsActive() const { return isActive; }

    /// Builds the pulse anew from the present settings.
    void Refresh();
    void SetEaseIn(Ease value) { easeIn = value; }
    /// These two take effect at the next `Refresh`.
    void SetScaleTime(float value) { scaleTime = value; }
    void SetMaxScaleMultiplier(Vec2 value) { maxScaleMultiplier = value; }

    Vec2 maxScaleMultiplier{1.05f};
    /// Of one swell.
    float scaleTime = 0.5f;
    bool isContinous = true;
    /// The swells and shrinks of a pulse that is not continuous.
    int loops = 5;
    Ease easeIn = Ease::Flash;
    Ease easeOut = Ease::Flash;
    bool activateOnAwake = false;

private:
    void OnCreate() override;
    void Activate(Ease ease);

    bool isActive = false;
    std::optional<Vec2> startScale;
    Tween pulse;
};

} // namespace Kestrun
