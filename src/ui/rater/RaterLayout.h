/*
 * Gives the one call that builds the rating window under a parent node.
 */
#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class RaterWindow;

RaterWindow& BuildRaterWindow(Node& parent);

} // namespace Kestrun
