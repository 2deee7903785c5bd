#pragma once

#include "platform/IStore.h"

#include <string>

namespace Platform {

/// What one shown ad has earned.
struct AdRevenue {
    /// The mediator, and the network that it chose.
    std::string adPlatform;
    std::string networkName;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string adUnitName;
    std::string impressionId;
    std::string placementName;
    std::string adType;
};

/// Learns what an install brings in. It never answers, and never fails its caller.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Initialize() = 0;
    virtual void ReportAdRevenue(const AdRevenue& record) = 0;
    virtual void ReportPurchase(const StoreProduct& product) = 0;
};

} // namespace Platform
