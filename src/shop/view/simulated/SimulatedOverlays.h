#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class SimulatedAdView;
class SimulatedPurchaseDialog;

/// Gives the local store and the local ad network the screens that real ones bring along. It lasts across scenes, and
/// does nothing for a service that has another provider.
class SimulatedOverlays final : public Component {
public:
    Template<SimulatedPurchaseDialog> purchaseDialog;
    Template<SimulatedAdView> adView;

private:
    void OnCreate() override;
};

} // namespace Kestrun
