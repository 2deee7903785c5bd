#pragma once

#include "localization/fonts/FontAsset.h"

#include <optional>
#include <string_view>

namespace Havlo::Localization {
struct LocalizationSettings;
}

/// Finds fonts among those that ship with the game and those installed on the device.
namespace Havlo::Localization::FontSearch {

/// The font at a path within the resources, if it is there.
std::optional<FontAsset> ShippedAt(std::string_view path);

/// The shipped font of that name; else the device font that the settings define under it; else a common device font.
std::optional<FontAsset> Named(std::string_view name, const LocalizationSettings& settings);

} // namespace Havlo::Localization::FontSearch
