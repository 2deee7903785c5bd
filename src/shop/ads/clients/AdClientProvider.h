#pragma once

#include "shop/ads/IAdClient.h"

#include <memory>
#include <string_view>

namespace Havlo::Ads::AdClientProvider {

/// A new client of the kind whose `AdClientId` is exactly this. Null if there is no such kind.
std::unique_ptr<IAdClient> TryInstantiateAdClient(std::string_view id);

} // namespace Havlo::Ads::AdClientProvider
