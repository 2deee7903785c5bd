#pragma once

#include "utility/Prelude.h"

namespace Kestrun::Tutorial {

/// Lets a tutorial hold the player's turn at two points. The phase runs each routine to its end.
class IActionsPhaseInterceptor {
public:
    virtual ~IActionsPhaseInterceptor() = default;

    /// Before anything of the turn happens.
    virtual Routine InterceptStart() = 0;
    /// The dice lie in their slots, but cannot be dragged yet.
    virtual Routine InterceptActions() = 0;
};

} // namespace Kestrun::Tutorial
