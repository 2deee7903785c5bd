/*
 * Declares the builders that make the glossary's window and info popup under a parent node.
 */
#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class GlossaryInfoPopup;
class GlossaryWindow;

GlossaryWindow& BuildGlossaryWindow(Node& parent);
GlossaryInfoPopup& BuildGlossaryInfoPopup(Node& parent);

} // namespace Kestrun
