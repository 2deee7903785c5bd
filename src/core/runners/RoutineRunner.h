#pragma once

#include "core/singletons/Singleton.h"

namespace Havlo {

/// Runs routines for code that has no component. They go on across scene loads.
class RoutineRunner {
public:
    /// While the application shuts down nothing starts.
    static RoutineHandle StartRoutine(Routine routine) {
        const Ref<Bridge>& bridge = Bridge::Instance();
        return bridge ? bridge->StartRoutine(std::move(routine)) : RoutineHandle();
    }

    static void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

private:
    class Bridge : public Singleton<Bridge> {};
};

} // namespace Havlo
