/*
 * Offers the builder of the duel page, which returns its screen.
 */
#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class MenuScreen;

MenuScreen& BuildPvpPage(Node& pages);

} // namespace Kestrun
