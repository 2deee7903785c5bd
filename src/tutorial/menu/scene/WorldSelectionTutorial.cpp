/*
 * Makes itself known to the `TutorialManager` on creation and passes the pager's event on as its
 * own, so that lessons can listen here without knowing the screen.
 */
#include "tutorial/menu/scene/WorldSelectionTutorial.h"

#include "screens/world/selection/WorldSelectionUI.h"
#include "tutorial/TutorialManager.h"

namespace Kestrun::Tutorial {

void WorldSelectionTutorial::OnCreate() {
    TutorialManager::Instance()->worldSelectionTutorial = *this;
    lifetimeSubscriptions +=
        worldSelectionUI->OnLevelSelectionOpened.Subscribe([this] { OnLevelSelectionOpened.Raise(); });
}

void WorldSelectionTutorial::DisableWorldScrolling() const {
    worldSelectionUI->DisableScrolling();
}

} // namespace Kestrun::Tutorial
