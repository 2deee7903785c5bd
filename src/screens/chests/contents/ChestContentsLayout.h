/*
 * Declares the builder of the popup that shows a chest's odds.
 */
#pragma once

#include "screens/chests/contents/ChestContentsInfoPopup.h"

namespace Kestrun {

ChestContentsInfoPopup& BuildChestContentsInfoPopup(Node& parent);

} // namespace Kestrun
