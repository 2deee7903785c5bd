#pragma once

#include "screens/heroes/merge/MergeDuplicatesPopup.h"

namespace Kestrun {

/// Dims all of a parent as large as the screen. Inactive until it is opened.
MergeDuplicatesPopup& BuildMergePopup(Node& parent);

} // namespace Kestrun
