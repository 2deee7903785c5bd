#pragma once

#include "utility/Prelude.h"

/// A node that survives scene loads, as a parent for the utility singletons.
namespace Utility::Core::PersistentAnchor {

/// Made on first use.
Node& Get();
/// Orders its children by name.
void Sort();

} // namespace Utility::Core::PersistentAnchor
