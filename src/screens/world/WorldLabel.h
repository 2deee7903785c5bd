#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {

/// A world's name, and how many of its levels are completed.
class WorldLabel final : public Component {
public:
    /// An id that no world has stands for the one that is still to come.
    void SetWorld(int worldID);

    Ref<Text> worldText;
    Ref<Text> worldStarsText;
};

} // namespace Kestrun
