#pragma once

#include "ui/windows/WindowController.h"

namespace Kestrun {

/// A scene's controller, with the template of every kind of window.
WindowController& BuildWindowController(Node& scene);

} // namespace Kestrun
