#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class SimulatedOverlays;

/// The parent must last across scenes.
SimulatedOverlays& BuildSimulatedOverlays(Node& parent);
/// The template that the mock ad client asks for by name.
Node& BuildMockAdView(Node& parent);

} // namespace Kestrun
