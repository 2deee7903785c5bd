#pragma once

#include "utility/Prelude.h"

#include <string_view>

/// The children that these destroy are still counted until the end of the frame.
namespace Kestrun::CanvasUtilities {

void ClearChild(Node& parent, int startIteration = 0);
/// Children with "all" in their name go too, whatever the name asked for. An empty name clears nothing.
void ClearChildWithContainName(Node& parent, std::string_view name);

} // namespace Kestrun::CanvasUtilities
