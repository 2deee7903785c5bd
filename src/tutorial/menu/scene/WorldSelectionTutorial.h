#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Kestrun {
class WorldSelectionUI;
}

namespace Kestrun::Tutorial {

/// What a tutorial may do to the pager of worlds.
class WorldSelectionTutorial final : public Component {
public:
    void DisableWorldScrolling() const;
    void ShowPlayBtnTutorialHand() const { playBtnTutorialHand->SetActive(true); }

    /// The play button has led to the level map.
    Event<> OnLevelSelectionOpened;

    Ref<WorldSelectionUI> worldSelectionUI;
    Ref<Node> playBtnTutorialHand;
    /// They turn the pages as a drag does.
    std::vector<Ref<Button>> arrows;

private:
    void OnCreate() override;
};

} // namespace Kestrun::Tutorial
