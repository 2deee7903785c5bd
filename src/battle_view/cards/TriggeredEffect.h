#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Graphic;
}

namespace Kestrun {

/// A picture that is unseen until it is started, and then appears, travels and fades once.
class TriggeredEffect final : public Component {
public:
    struct Motion {
        float fromScale = 1.f;
        float toScale = 1.f;
        /// It passes the middle of its parent half-way.
        float rise = 0.f;
        float tilt = 0.f;
    };

    TriggeredEffect(Graphic& picture, const Motion& motion);

    /// Begins anew if it is still playing.
    void Start();

private:
    Ref<Graphic> picture;
    Motion motion;
};

} // namespace Kestrun
