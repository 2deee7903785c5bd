#include "ui/windows/WindowControllerLayout.h"

// Standard popups
#include "ui/windows/popups/PopupLayouts.h"

// Battle
#include "battle_view/dialogues/DialogueLayout.h"
#include "battle_view/windows/BattleWindowLayouts.h"

// Menu

// Dice

// Chests

// Shop

namespace Kestrun {

WindowController& BuildWindowController(Node& scene) {
    auto& windows = scene.AddChild("WindowController").Add<WindowController>();

    // Standard popups
    windows.confirmationWindow = BuildConfirmationWindow;
    windows.informationWindow = BuildInfoPopup;
    windows.tutorialHintWindow = BuildTutorialHintWindow;
    windows.whatsNewWindow = BuildWhatsNewWindow;

    // Battle
    windows.entityInfoPopup = BuildEntityInfoWindow;
    windows.dieWallsPopup = BuildDieWallsPopup;
    windows.dieWallWindow = BuildDieWallWindow;
    windows.gameplaySettingsWindow = BuildGameplaySettingsWindow;
    windows.dialogueWindow = BuildDialogueWindow;

    // Menu

    // Dice

    // Chests

    // Shop

    return windows;
}

} // namespace Kestrun
