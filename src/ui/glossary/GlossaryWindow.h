#pragma once

#include "ui/windows/Window.h"

namespace Kestrun {

class GlossaryTab;
class GlossaryUI;

/// The reference of status effects, keywords, spells and tips, for the menu and the battle.
class GlossaryWindow final : public Window {
public:
    GlossaryWindow() : Window(WindowPriority::Glossary, PopupSounds) {}

    void Init() { TryToOpenWindow(); }
    void BttnCloseClick() { CloseWindow(); }

    Ref<GlossaryUI> glossaryUI;
    /// That of the effects page.
    Ref<GlossaryTab> defaultTab;

private:
    void OnOpened() override;
    void OnStart() override;
    void OnClosed() override;
};

} // namespace Kestrun
