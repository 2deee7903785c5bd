/*
 * Turns each event into one JSON object, its members in the order they are added, and appends it
 * to the log as a line.
 */
#include "platform/local/LocalAnalyticsService.h"

#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

namespace Platform {

void LocalAnalyticsService::LogEvent(const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json line{{"time", Engine::Time::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"event", event.name}};
    if (event.parameters) {
        Json& parameters = line["parameters"] = Json::object();
        for (const auto& [name, value] : *event.parameters)
            parameters[name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // An indent of -1 keeps the document on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    log.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace Platform
