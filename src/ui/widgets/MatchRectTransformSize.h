#pragma once

#include "engine/widgets/layout/LayoutElement.h"
#include "utility/Prelude.h"

#include <algorithm>

namespace Kestrun {

/// Keeps a layout element as high as another node, up to a limit: a scroll view that grows with its content, say.
class MatchRectTransformSize final : public Component {
public:
    Ref<LayoutElement> layoutElement;
    Ref<Node> otherRectTransform;
    float maxHeight = 500.f;

private:
    void OnCreate() override { layoutElement->SetPreferredHeight(0.f); }
    void OnUpdate() override { layoutElement->SetMinHeight(std::min(otherRectTransform->Size().y, maxHeight)); }
};

} // namespace Kestrun
