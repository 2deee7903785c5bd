#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Text;
}

namespace Platform {
class LocalStore;
}

namespace Kestrun {

/// The local store's checkout: it names the product and its price, and takes the player's decision. The back key
/// cancels.
class SimulatedPurchaseDialog final : public Component {
public:
    /// The store must have a checkout open.
    void Init(Platform::LocalStore& openStore);
    void Buy();
    void Cancel();

    Ref<Text> product;
    Ref<Text> price;

private:
    void OnEnable() override;

    Platform::LocalStore* store = nullptr;
};

} // namespace Kestrun
