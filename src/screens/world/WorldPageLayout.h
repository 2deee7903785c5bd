/*
 * Declares the builder of the complete world page.
 */
#pragma once

#include "screens/world/WorldScreen.h"

namespace Kestrun {

WorldScreen& BuildWorldPage(Node& pages);

} // namespace Kestrun
