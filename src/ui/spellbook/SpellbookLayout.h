/*
 * Declares the spellbook window's builder, needing no more than the class name.
 */
#pragma once

#include "utility/Prelude.h"

namespace Kestrun::UI::Spellbook {

class MenuSpellbookWindow;

MenuSpellbookWindow& BuildMenuSpellbookWindow(Node& parent);

} // namespace Kestrun::UI::Spellbook
