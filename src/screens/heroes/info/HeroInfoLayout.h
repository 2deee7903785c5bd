#pragma once

#include "screens/heroes/info/HeroInfoUI.h"

namespace Kestrun {

/// On a page as large as the screen. Inactive until it is shown.
HeroInfoUI& BuildHeroInfo(Node& page);

} // namespace Kestrun
