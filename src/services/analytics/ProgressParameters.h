#pragma once

#include "platform/IAnalyticsService.h"

namespace Kestrun::Analytics {

/// How far the player has come, in days, earnings, levels, heroes and dice. It needs a loaded save.
Platform::AnalyticsParameters ProgressParameters();

/// The furthest open level, counted through all worlds.
Platform::AnalyticsParameter StageNumber();

} // namespace Kestrun::Analytics
