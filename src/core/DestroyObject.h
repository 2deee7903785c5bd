#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Destroys its node five seconds after it was last enabled.
class DestroyObject : public Component {
private:
    static constexpr float LifetimeSeconds = 5.f;

    void OnEnable() override { StartRoutine(DestroyRoutine()); }

    Routine DestroyRoutine() {
        co_await WaitForSeconds(LifetimeSeconds);
        GetNode().Destroy();
    }
};

} // namespace Kestrun
