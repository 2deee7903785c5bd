#pragma once

#include "screens/heroes/page/HeroScreenUI.h"

namespace Kestrun {

/// The list and the details, on a page as large as the screen. Inactive until it is opened.
HeroScreenUI& BuildHeroScreenUI(Node& page);

} // namespace Kestrun
