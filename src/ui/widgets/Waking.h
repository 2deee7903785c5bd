#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Whether the component's node shows while its own `OnEnable` is still to come in the same call, as when it wakes
/// with its page after a component above it. A component that draws itself from what holds as it wakes has nothing to
/// draw before then that would not be drawn over.
inline bool IsWaking(const Component& component) {
    return component.IsEnabled() && !component.IsActiveAndEnabled() && component.GetNode().IsActiveInHierarchy();
}

} // namespace Kestrun
