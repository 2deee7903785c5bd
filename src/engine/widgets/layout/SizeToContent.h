#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Layout.h"

namespace Engine {

enum class FitAxes { Width, Height, Both };

/// Gives its node the size that the node's text, group or `LayoutElement` prefers. It grows away from its pivot.
class SizeToContent final : public Component {
public:
    explicit SizeToContent(FitAxes axes = FitAxes::Height) : axes(axes) {}

    bool Fits(Axis axis) const;
    /// For the layout pass.
    void Apply(Axis axis);

private:
    void OnEnable() override { Layout::MarkSwitched(*this); }
    void OnDisable() override { Layout::MarkSwitched(*this); }
    void OnResized() override { Layout::MarkDirty(GetNode()); }

    FitAxes axes;
};

} // namespace Engine
