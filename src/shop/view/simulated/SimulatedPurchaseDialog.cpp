/*
 * Shows the local store's open checkout and passes the player's decision back. Init must come
 * before Buy or Cancel, as both reach the store through the pointer it sets.
 */
#include "shop/view/simulated/SimulatedPurchaseDialog.h"

#include "engine/input/Input.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/local/LocalStore.h"

namespace Kestrun {

void SimulatedPurchaseDialog::Init(Platform::LocalStore& openStore) {
    store = &openStore;
    product->SetText(store->Checkout()->title);
    price->SetText(store->PriceText(store->Checkout()->id));
}

void SimulatedPurchaseDialog::OnEnable() {
    // Going through Cancel lets the store hear of it too.
    subscriptions += Input::InterceptBack([this] { Cancel(); });
}

void SimulatedPurchaseDialog::Buy() {
    store->Confirm();
    GetNode().Destroy();
}

void SimulatedPurchaseDialog::Cancel() {
    store->Cancel();
    GetNode().Destroy();
}

} // namespace Kestrun
