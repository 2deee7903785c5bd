#pragma once

#include "battle/phases/IActionsPhaseInterceptor.h"

#include <functional>

namespace Kestrun::Tutorial {

/// Holds the player's turn for whichever step has filled a hook. A hook is read when the turn reaches its point, so
/// one that is filled later runs in the next turn.
class DefaultActionsPhaseInterceptor final : public IActionsPhaseInterceptor {
public:
    using Hook = std::function<Routine()>;

    Routine InterceptStart() override { return Run(OnPhaseStart); }
    Routine InterceptActions() override { return Run(OnActionsStart); }

    Hook OnPhaseStart;
    Hook OnActionsStart;

private:
    /// Takes a copy, because a step empties its hook while that is running.
    static Routine Run(Hook hook) {
        if (hook)
            co_await hook();
    }
};

} // namespace Kestrun::Tutorial
