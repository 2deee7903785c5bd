#pragma once

#include "utility/Prelude.h"

#include <functional>
#include <memory>

namespace Havlo::TableImport {

/// The handle of a routine that calls back when it has ended. A default one refers to nothing.
class UniversalCoroutine {
public:
    UniversalCoroutine() = default;

    /// For a host that does not run routines itself: it goes on only in `EditorUpdate`.
    UniversalCoroutine(Routine routine, std::function<void()> finishAction);

    /// Runs the routine on the anchor, up to its first wait.
    static UniversalCoroutine Start(Component& anchor, Routine routine, std::function<void()> finishAction = nullptr);

    /// There will be no callback. The routine itself goes on.
    void Stop() const { proxy.Stop(); }
    /// Also ends the routine.
    void Abort() const;
    /// Calls back now, and stops.
    void Finish() const;

    void EditorUpdate();

    static Routine WaitForRealSeconds(float seconds);

private:
    std::function<void()> finishAction;
    RoutineHandle routine;
    RoutineHandle proxy;
    std::shared_ptr<RoutineTask> steppedByHand;
};

} // namespace Havlo::TableImport
