/*
 * Passes ad revenue and purchases on to the attribution service, translating the ad network's
 * fields into the service's own.
 */
#include "services/reporting/AttributionManager.h"

#include "platform/IAttributionService.h"

namespace Kestrun::Analytics {

using Platform::IAttributionService;

void AttributionManager::Init() {
    // The service starts first, so that the manager does not count as initialised before it has
    // been told to start.
    Service<IAttributionService>().Initialize();
    Manager::Init();
}

void AttributionManager::SendAdImpressionEvent(const Platform::AdImpression& impression) const {
    // The instance serves as the ad unit and the auction id as the impression id. Missing revenue
    // is sent as 0, as in the analytics events. Designated initialisers must keep the order in
    // which the record declares its fields.
    Service<IAttributionService>().ReportAdRevenue({.adPlatform = "IronSource",
                                                    .networkName = impression.adNetwork,
                                                    .currency = "USD",
                                                    .revenue = impression.revenue.value_or(0),
                                                    .adUnitId = impression.instanceId,
                                                    .adUnitName = impression.instanceName,
                                                    .impressionId = impression.auctionId,
                                                    .placementName = impression.placement,
                                                    .adType = impression.adFormat});
    Log("SendAdImpressionEvent");
}

void AttributionManager::SendEventPurchase(const Platform::StoreProduct& product) const {
    // The product goes over whole; price and currency are not converted here.
    Service<IAttributionService>().ReportPurchase(product);
    Log("SendEventPurchase, id: {}", product.id);
}

} // namespace Kestrun::Analytics
