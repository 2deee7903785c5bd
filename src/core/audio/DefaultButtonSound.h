#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Gives the button on its node the ordinary click sound.
class DefaultButtonSound final : public Component {
private:
    void OnStart() override;
};

} // namespace Kestrun
