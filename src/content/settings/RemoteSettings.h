#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace Havlo {

/// A settings asset that can refresh itself from outside.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// Ends by telling `onEnd`, if there is one, whether it succeeded.
    virtual Engine::Routine LoadFromRemoteRoutine(std::function<void(bool)> onEnd) = 0;
};

} // namespace Havlo
