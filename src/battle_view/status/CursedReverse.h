#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// The countdown on the back of a reviving enemy's card.
class CursedReverse final : public Component {
public:
    Ref<Image> fill;
    Ref<Text> roundsLeftText;

    void SetFill(int roundsLeft, int maxRounds);
};

} // namespace Kestrun
