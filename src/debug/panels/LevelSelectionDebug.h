#pragma once

#include "debug/DebugElement.h"

namespace Kestrun {

class LevelSelectionUI;

/// A developer's button on the level map that completes every level of the selected world.
class LevelSelectionDebug final : public DebugElement {
public:
    Ref<Node> content;
    Ref<LevelSelectionUI> levelSelectionUI;

    void ToggleContent() const { ToggleActive(*content); }
    void UnlockAllLevels() const;
};

} // namespace Kestrun
