#pragma once

#include "utility/collections/EnumerableExtensions.h"

/// Collections as texts for the localization library's log. They read exactly as those of the rest of the game.
namespace Havlo::Localization::Extensions::Printables {

using Utility::Extensions::PrintDir;
namespace PrintableExtensions = Utility::Extensions::EnumerableExtensions;

} // namespace Havlo::Localization::Extensions::Printables
