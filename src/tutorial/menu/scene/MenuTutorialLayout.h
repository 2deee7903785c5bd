#pragma once

#include "utility/Prelude.h"

namespace Kestrun::Tutorial {

/// Gives the finished pages the tutorials' components and hands. Call it before the bars are built, so that the
/// blocker lies between them and the pages.
void BuildMenuTutorial(Node& menu, const Node& pages);

} // namespace Kestrun::Tutorial
