#pragma once

#include "engine/time/DateTime.h"

namespace Engine {

/// What a wall clock in the device's time zone shows at a moment given in UTC.
DateTime ToLocalTime(DateTime utc);

} // namespace Engine
