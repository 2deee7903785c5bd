#pragma once

#include "ui/windows/WindowManager.h"

namespace Kestrun {

/// The manager with its layer. The parent must be as large as the screen, and last across scenes.
WindowManager& BuildWindowManager(Node& parent);

} // namespace Kestrun
