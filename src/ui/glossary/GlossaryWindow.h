#pragma once

#include "ui/windows/LaidOutAhead.h"
#include "ui/windows/Window.h"

#include <optional>

namespace Kestrun {

class GlossaryTab;
class GlossaryUI;

/// The reference of status effects, keywords, spells and tips, for the menu and the battle.
class GlossaryWindow final : public Window {
public:
    GlossaryWindow() : Window(WindowPriority::Glossary, PopupSounds) {}

    void Init() { TryToOpenWindow(); }
    void BttnCloseClick() { CloseWindow(); }
    /// Readies a window made ahead while it waits to be shown, a step at a time: makes its effects rows, which its
    /// opening shows, and then lays it out with its texts set in their boxes. Whether it did a step.
    bool ReadyAhead();

    Ref<GlossaryUI> glossaryUI;
    /// That of the effects page.
    Ref<GlossaryTab> defaultTab;

private:
    void OnOpened() override;
    void OnStart() override;
    void OnClosed() override;

    std::optional<LaidOutAhead> laidOutAhead;
};

} // namespace Kestrun
