#pragma once

#include "engine/tween/Ease.h"
#include "utility/Prelude.h"

namespace Engine {
class Image;
}

namespace Kestrun {

/// A round flask of liquid. A second liquid behind the first previews a change.
class Ball final : public Component {
public:
    /// The elliptic surfaces of the two liquids, anchored at the middle of `sizeReference`.
    Ref<Node> fillTop;
    Ref<Node> secondaryFillTop;
    /// The bounds of the flask's inner circle.
    Ref<Node> sizeReference;
    Ref<Image> fillImage;
    Ref<Image> secondaryFillImage;
    float fillAnimationDuration = 0.5f;
    Ease fillAnimationEase = Ease::InOutCubic;

    /// The level at which an amount stands: 0 where the maximum is 0.
    static float LevelOf(int amount, int maximum);

    float FillLevel() const { return fillLevel; }
    void SetFill(float newFillLevel, bool instant);
    /// Lasts until the next `SetFill`.
    void ShowChange(float currentFillLevel, float fillLevelChange);
    void SetLiquidTopFillLevel(float newFillLevel, bool instant);
    /// Draws the main liquid again, after its parts were changed.
    void Refresh(bool instant);

private:
    void OnStart() override { SetFill(1.f, true); }

    void SetFill(Image& image, float level, bool instant) const;
    void MoveTopToFillLevel(Node& top, float level, bool instant) const;

    float fillLevel = 0.5f;
};

} // namespace Kestrun
