/*
 * Writes attribution reports as events through a LocalAnalyticsService of its own, which adds the
 * time and does the file work. Each kind of report is told apart by its event name: session,
 * ad_revenue or purchase.
 */
#pragma once

#include "platform/IAttributionService.h"
#include "platform/local/LocalAnalyticsService.h"

namespace Platform {

/// Keeps the reports on the device, as lines of a file in the data folder.
class LocalAttributionService final : public IAttributionService {
public:
    // Differs from the analytics file's name because both can lie in the same data folder; this
    // constant hides nothing of the other class, which takes the name as an argument.
    static constexpr std::string_view FileName = "attribution.jsonl";

    explicit LocalAttributionService(const std::filesystem::path& dataFolder) : log(dataFolder, FileName) {}

    // Every call adds a line, so calling it twice logs two sessions.
    void Initialize() override { log.LogEvent({"session"}); }

    void ReportAdRevenue(const AdRevenue& record) override {
        log.LogEvent({"ad_revenue", AnalyticsParameters{{"adPlatform", record.adPlatform},
                                                        {"networkName", record.networkName},
                                                        {"currency", record.currency},
                                                        {"revenue", record.revenue},
                                                        {"adUnitId", record.adUnitId},
                                                        {"adUnitName", record.adUnitName},
                                                        {"impressionId", record.impressionId},
                                                        {"placementName", record.placementName},
                                                        {"adType", record.adType}}});
    }

    void ReportPurchase(const StoreProduct& product) override {
        // Widening a float does not round it: a price of 0.99 is logged as roughly 0.99000001, so
        // a reader of the file has to round.
        log.LogEvent({"purchase", AnalyticsParameters{{"id", product.id}, {"price", double{product.price}}}});
    }

private:
    LocalAnalyticsService log;
};

} // namespace Platform
