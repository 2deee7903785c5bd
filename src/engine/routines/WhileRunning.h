#pragma once

#include "engine/base/Ref.h"

#include <functional>

namespace Engine {

/// Holds a flag up, or a count one higher, for as long as it lives. Kept in a routine's frame it is undone however the
/// routine ends: when it returns, when it throws, and when it is stopped, for stopping destroys the frame. So nobody
/// waits for ever on a flag that a stopped routine would have cleared after its last `co_await`.
///
///     Routine DiceController::ResetDice() {
///         const WhileRunning resetting(areDiceReseting, *this);
///         co_await table->Grab(dice);
///     }
///
/// `owner` is the object that holds the flag: once it is destroyed, the guard leaves the flag alone.
class [[nodiscard]] WhileRunning {
public:
    /// Sets the flag, and clears it when the guard goes.
    WhileRunning(bool& flag, const Tracked& owner);
    /// Counts one up, and one down when the guard goes. For routines of which several may run at once.
    WhileRunning(int& counter, const Tracked& owner);
    /// Anything else: `undo` runs when the guard goes. It has to check itself that what it touches is still there.
    explicit WhileRunning(std::function<void()> undo);

    WhileRunning(const WhileRunning&) = delete;
    WhileRunning& operator=(const WhileRunning&) = delete;
    ~WhileRunning();

private:
    std::function<void()> undo;
};

} // namespace Engine
