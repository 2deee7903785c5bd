#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "utility/Prelude.h"

#include <functional>

namespace Kestrun {

/// Scrolls a target to the middle of a view, as far as the content's length allows. A positive offset scrolls further
/// down, or further left.
namespace ScrollRectExtensions {

void ScrollTo(ScrollView& view, const Node& target, bool animated);
void ScrollTo(ScrollView& view, const Node& target, Vec2 offset, bool animated);
void ScrollTo(ScrollView& view, Vec2 worldPoint, bool animated, std::function<void()> onComplete = {});
void ScrollTo(ScrollView& view, Vec2 worldPoint, Vec2 offset, bool animated, std::function<void()> onComplete = {});

} // namespace ScrollRectExtensions

/// A screen's handle on its scroll view.
class ScrollViewHelper final : public Component {
public:
    void ScrollTo(Vec2 worldPoint, bool animated, std::function<void()> onComplete = {}) const {
        ScrollRectExtensions::ScrollTo(*scrollRect, worldPoint, animated, std::move(onComplete));
    }

    Ref<ScrollView> scrollRect;
};

} // namespace Kestrun
