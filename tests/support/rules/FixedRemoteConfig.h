#pragma once

#include "engine/app/Application.h"
#include "platform/IRemoteConfigService.h"

#include <map>
#include <memory>

/// A remote configuration whose values a test sets directly, in effect at once. Most getters keep their first answer,
/// so set a value before anything reads it:
///
///     FixedRemoteConfig::Set(RemoteConfig::EnergyOnKey, "1");
class FixedRemoteConfig final : public Platform::IRemoteConfigService {
public:
    /// Makes this the running application's service, if it is not yet.
    static void Set(std::string_view key, std::string value) {
        auto& app = Engine::Application::Current();
        auto* service = dynamic_cast<FixedRemoteConfig*>(app.FindService<IRemoteConfigService>());
        if (!service)
            service = &app.Provide<IRemoteConfigService>(std::make_unique<FixedRemoteConfig>());
        service->values[std::string(key)] = std::move(value);
    }

    void CheckDependencies(Done done) override { done(true); }
    void SetDefaults(Platform::RemoteValues, Done done) override { done(true); }
    void Fetch(Done done) override { done(true); }
    void Activate(Done done) override { done(true); }

    std::string LastFetchFailure() const override { return {}; }
    Platform::RemoteValues AllValues() const override { return {values.begin(), values.end()}; }
    std::optional<std::string> Value(std::string_view key) const override {
        const auto entry = values.find(key);
        return entry != values.end() ? std::optional(entry->second) : std::nullopt;
    }

private:
    std::map<std::string, std::string, std::less<>> values;
};
