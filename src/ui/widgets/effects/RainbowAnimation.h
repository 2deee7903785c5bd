#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Kestrun {

/// Takes the image on its node through a round of colours, without end.
class RainbowAnimation final : public Component {
public:
    std::vector<Color> colors;
    float timePerColor = 0.3f;

private:
    void OnStart() override;
};

} // namespace Kestrun
