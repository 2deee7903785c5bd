/*
 * Couples a routine with a callback through a second routine, the proxy, which waits for the first
 * and then calls back.
 */
#include "table_import/base/UniversalCoroutine.h"

#include "engine/routines/RoutineTask.h"

namespace Havlo::TableImport {
namespace {

Routine ProxyRoutine(RoutineHandle routine, std::function<void()> finishAction) {
    // The routine may have ended before its first wait, and then there is nothing left to await.
    if (routine.IsRunning())
        co_await routine;
    if (finishAction)
        finishAction();
}

} // namespace

UniversalCoroutine::UniversalCoroutine(Routine routine, std::function<void()> finishAction)
    : finishAction(std::move(finishAction)), steppedByHand(std::make_shared<RoutineTask>(std::move(routine))) {}

UniversalCoroutine UniversalCoroutine::Start(Component& anchor, Routine routine, std::function<void()> finishAction) {
    UniversalCoroutine handle;
    handle.finishAction = finishAction;
    handle.routine = anchor.StartRoutine(std::move(routine));
    handle.proxy = anchor.StartRoutine(ProxyRoutine(handle.routine, std::move(finishAction)));
    return handle;
}

void UniversalCoroutine::Abort() const {
    // The proxy goes first, so that it cannot take the routine's end for a normal finish.
    Stop();
    routine.Stop();
}

void UniversalCoroutine::Finish() const {
    if (finishAction)
        finishAction();
    // Without this the proxy would call back a second time when the routine ends.
    Stop();
}

void UniversalCoroutine::EditorUpdate() {
    if (steppedByHand && steppedByHand->Resume() && steppedByHand->HasEnded())
        Finish();
}

Routine UniversalCoroutine::WaitForRealSeconds(float seconds) {
    co_await WaitForUnscaledSeconds(seconds);
}

} // namespace Havlo::TableImport
