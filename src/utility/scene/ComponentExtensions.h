/*
 * A repeated request starts the wait afresh: with a delay of 0.5 seconds, calls at 0 and 0.3 run
 * once, at 0.8.
 */
#pragma once

#include "utility/Prelude.h"

#include <functional>
#include <string>

/// Delayed calls that replace the pending ones of the same name.
namespace Utility::Extensions::ComponentExtensions {

inline void Reinvoke(Component& component, std::string name, float seconds, std::function<void()> call) {
    // Cancelling has to come first, or it would remove the new call as well.
    component.CancelCalls(name);
    component.CallLater(seconds, std::move(call), std::move(name));
}

inline void ReinvokeRepeating(Component& component, std::string name, float firstAfter, float interval,
                              std::function<void()> call) {
    component.CancelCalls(name);
    component.CallRepeating(firstAfter, interval, std::move(call), std::move(name));
}

} // namespace Utility::Extensions::ComponentExtensions
