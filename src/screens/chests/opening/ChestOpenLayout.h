#pragma once

#include "screens/chests/opening/ChestOpenWindow.h"
#include "screens/chests/opening/ChestRewardItem.h"

namespace Kestrun {

ChestOpenWindow& BuildChestOpenWindow(Node& parent);
/// The window's own pictures, which may be read before it is made.
std::vector<Sprite> ChestOpenPictures();
ChestRewardItem& BuildChestRewardItem(Node& parent);

} // namespace Kestrun
