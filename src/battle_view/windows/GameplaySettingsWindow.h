#pragma once

#include "ui/windows/Window.h"

namespace Kestrun {

/// The battle's pause window. Game time stands still while it is open.
class GameplaySettingsWindow final : public Window {
public:
    GameplaySettingsWindow() : Window(WindowPriority::GameplaySettings) {}

    void Init() { TryToOpenWindow(); }

    /// Asks before leaving.
    void BttnExitClick();
    /// The glossary takes this window's place, and closing it resumes the battle.
    void BttnGlossaryClick();
    /// Returns to the menu. No result is recorded.
    static void Exit();

private:
    void OnOpened() override;
    void OnClosed() override;
};

} // namespace Kestrun
