/*
 * Opens a checkout or ad screen under this node when the local store or the local ad network
 * announces one, and ties the new screen to that service with Init.
 */
#include "shop/view/simulated/SimulatedOverlays.h"

#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalStore.h"
#include "shop/view/simulated/SimulatedAdView.h"
#include "shop/view/simulated/SimulatedPurchaseDialog.h"

namespace Kestrun {

void SimulatedOverlays::OnCreate() {
    using namespace Platform;
    // The cast gives null for another provider, and then nothing is subscribed.
    if (auto* store = dynamic_cast<LocalStore*>(&Service<IStore>())) {
        lifetimeSubscriptions +=
            store->OnCheckoutOpened.Subscribe([this, store] { purchaseDialog.Instantiate(GetNode()).Init(*store); });
    }
    if (auto* network = dynamic_cast<LocalAdNetwork*>(&Service<IAdNetwork>())) {
        lifetimeSubscriptions +=
            network->OnAdShown.Subscribe([this, network] { adView.Instantiate(GetNode()).Init(*network); });
    }
}

} // namespace Kestrun
