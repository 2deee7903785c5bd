#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Screen.h"

namespace Engine {

enum class ScreenMatchMode {
    /// Blends between fitting the reference width and fitting the reference height.
    MatchWidthOrHeight,
    /// The canvas is never smaller than the reference size.
    Expand,
    /// The canvas is never larger than the reference size.
    Shrink
};

/// Scales its node so that a design made for the reference size suits the screen, and sizes the node to go on covering
/// its parent. A canvas of the usual reference size that matches width needs none.
class CanvasScaler final : public Component {
public:
    Vec2 ReferenceSize() const { return referenceSize; }
    void SetReferenceSize(Vec2 value);
    ScreenMatchMode MatchMode() const { return matchMode; }
    void SetMatchMode(ScreenMatchMode value);
    /// 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);

    /// World units to a unit of the canvas.
    float ScaleFactor() const;

private:
    void OnEnable() override { Apply(); }
    void OnResized() override { Apply(); }
    void Apply();

    Vec2 referenceSize{Screen::Width, Screen::ReferenceHeight};
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0.f;
};

} // namespace Engine
