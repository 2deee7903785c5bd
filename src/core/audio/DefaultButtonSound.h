#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Kestrun {

/// Gives the button on its node the ordinary click sound.
class DefaultButtonSound final : public Component {
public:
    /// It listens to the button from here on, as the button is built rather than when its page first opens, and
    /// sounds from its own start on, as one that began to listen at its start would.
    explicit DefaultButtonSound(Button& button);

private:
    void OnStart() override { sounding = true; }

    bool sounding = false;
};

} // namespace Kestrun
