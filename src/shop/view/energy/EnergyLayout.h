#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class EnergyPanel;
class NoEnergyWindow;

/// Adds the refills ("Energy") and the offer ("UnlimitedEnergy") to a column.
EnergyPanel& BuildEnergyPanel(Node& column);
NoEnergyWindow& BuildNoEnergyWindow(Node& parent);

} // namespace Kestrun
