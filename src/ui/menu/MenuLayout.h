#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class MenuController;

/// The pages, the two bars and their controller.
MenuController& BuildMenu(Node& scene);

} // namespace Kestrun
