#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Layout.h"

namespace Engine {

/// Sets by hand what a node asks of the group that it is in, over what its text or its own group would ask.
/// Every size starts as `LayoutSizes::None`.
class LayoutElement final : public Component, public ILayoutElement {
public:
    float MinWidth() const { return width.min; }
    float MinHeight() const { return height.min; }
    float PreferredWidth() const { return width.preferred; }
    float PreferredHeight() const { return height.preferred; }
    float FlexibleWidth() const { return width.flexible; }
    float FlexibleHeight() const { return height.flexible; }

    LayoutElement& SetMinWidth(float value) { return Change(width.min, value); }
    LayoutElement& SetMinHeight(float value) { return Change(height.min, value); }
    LayoutElement& SetPreferredWidth(float value) { return Change(width.preferred, value); }
    LayoutElement& SetPreferredHeight(float value) { return Change(height.preferred, value); }
    LayoutElement& SetFlexibleWidth(float value) { return Change(width.flexible, value); }
    LayoutElement& SetFlexibleHeight(float value) { return Change(height.flexible, value); }

    /// An ignored node keeps its own anchors and takes no room in its group: a background, say.
    bool IsIgnored() const { return ignored; }
    LayoutElement& SetIgnored(bool value = true);

    LayoutSizes Measure(Axis axis) const override { return axis == Axis::Horizontal ? width : height; }
    int LayoutPriority() const override { return priority; }
    ILayoutElement* AsLayoutElement() override { return this; }

    int priority = 1;

protected:
    void OnEnable() override { Layout::MarkSwitched(*this); }
    void OnDisable() override { Layout::MarkSwitched(*this); }

private:
    LayoutElement& Change(float& size, float value);

    LayoutSizes width;
    LayoutSizes height;
    bool ignored = false;
};

} // namespace Engine
