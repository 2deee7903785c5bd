#include "ui/windows/WindowControllerLayout.h"

// Standard popups
#include "ui/windows/popups/PopupLayouts.h"

// Battle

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

    // Menu

    // Dice

    // Chests

    // Shop

    return windows;
}

} // namespace Kestrun
