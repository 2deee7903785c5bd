#pragma once

#include "engine/tween/Ease.h"
#include "utility/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// An animated fill bar with a value text, which can preview a coming change.
class Bar : public Component {
public:
    /// Reads "current / max". With a maximum of 0 the bar is empty.
    void Set(int current, int max);
    /// Shows what the change would add or take away in the secondary fill.
    void Set(int current, int max, int change);
    void Set(float mainFill, std::string text);
    void Set(float mainFill, float secondaryFill, std::string text);

    /// The main fill last set.
    float Fill() const { return fill; }

    Ref<Image> barFill;
    /// Optional; drawn behind the main fill.
    Ref<Image> secondaryBarFill;
    Ref<Text> valueText;
    float animationTime = 0.4f;
    Ease animationEase = Ease::OutQuint;
    /// Every `Set` raises `onHideChange`; a preview raises `onShowChange` after it.
    Event<> onShowChange;
    Event<> onHideChange;

private:
    void AnimateFill(Image& image, float amount) const;

    float fill = 0.f;
};

/// Marks along a bar.
class BarThresholds final : public Component {
public:
    /// Replaces the marks. Each value is a share of the bar's length.
    void SetThresholds(const std::vector<float>& values);

    Ref<Node> thresholdsParent;
    Template<Node> thresholdTemplate;

private:
    std::vector<Ref<Node>> currentThresholds;
};

} // namespace Kestrun
