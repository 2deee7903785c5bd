#pragma once

#include "ui/windows/WindowController.h"

namespace Kestrun {

/// The top bar's way to the spellbook.
class SpellbookView final : public Component {
public:
    void ShowSpellBook() const { WindowController::Instance()->OpenMenuSpellBookPopup(); }
};

} // namespace Kestrun
