/*
 * Forwards each ad impression to the attribution service and then straight to analytics, so that
 * both receive the same revenue figure.
 */
#include "services/reporting/AdImpressionTrack.h"

#include "platform/IAnalyticsService.h"
#include "services/reporting/AttributionManager.h"

namespace Kestrun::Analytics::AdImpressionTrack {
namespace {

// Keeps the subscription alive after Register returns.
AppWide<Subscription> impressions;

void OnImpression(const Platform::AdImpression& impression) {
    // Needs the attribution manager to exist by the time the first ad is shown.
    AttributionManager::Instance()->SendAdImpressionEvent(impression);

    // An impression without revenue is still reported, with a value of 0. One parameter list
    // serves both events, so their figures cannot differ.
    const Platform::AnalyticsParameters parameters{{"ad_platform", "ironSource"},
                                                   {"ad_source", impression.adNetwork},
                                                   {"ad_unit_name", impression.instanceName},
                                                   {"ad_format", impression.adFormat},
                                                   {"currency", "USD"},
                                                   {"value", impression.revenue.value_or(0)}};
    // These two do not wait in the analytics manager's queue.
    for (const char* name : {"ad_impression", "custom_ad_impression"})
        Service<Platform::IAnalyticsService>().LogEvent({name, parameters});
}

} // namespace

void Register() {
    *impressions = Service<Platform::IAdNetwork>().OnImpression.Subscribe(OnImpression);
}

} // namespace Kestrun::Analytics::AdImpressionTrack
