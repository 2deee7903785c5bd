#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Springs its node up to full size whenever it appears, also while the game is paused.
class PopIn final : public Component {
private:
    void OnEnable() override;
};

} // namespace Kestrun
