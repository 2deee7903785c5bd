/*
 * Declares the builder of the summary that covers the world screen.
 */
#pragma once

#include "screens/summary/SummaryUI.h"
#include "screens/world/WorldScreen.h"

namespace Kestrun {

SummaryUI& BuildSummary(WorldScreen& page);

} // namespace Kestrun
