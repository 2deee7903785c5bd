#pragma once

#include "utility/Prelude.h"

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

private:
    void OnCreate() override;
};

} // namespace Kestrun::Tutorial
