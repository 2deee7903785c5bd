#pragma once

#include "screens/chests/opening/ChestOpenWindow.h"
#include "screens/chests/opening/ChestRewardItem.h"

namespace Kestrun {

ChestOpenWindow& BuildChestOpenWindow(Node& parent);
ChestRewardItem& BuildChestRewardItem(Node& parent);

} // namespace Kestrun
