#pragma once

#include "core/Manager.h"
#include "platform/IAdNetwork.h"
#include "platform/IStore.h"

namespace Kestrun::Analytics {

/// Tells the attribution service what ads and purchases have earned.
class AttributionManager final : public Core::Manager<AttributionManager> {
public:
    void Init() override;

    void SendAdImpressionEvent(const Platform::AdImpression& impression) const;
    void SendEventPurchase(const Platform::StoreProduct& product) const;
};

} // namespace Kestrun::Analytics
