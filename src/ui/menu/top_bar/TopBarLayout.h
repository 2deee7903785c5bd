#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class MenuTopPanel;

MenuTopPanel& BuildMenuTopBar(Node& parent);

} // namespace Kestrun
