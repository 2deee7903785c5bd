#pragma once

#include "content/settings/ProjectSettingsDatabase.h"
#include "content/settings/RemoteSettings.h"
#include "engine/net/Http.h"
#include "utility/serialization/Archive.h"

#include <chrono>
#include <memory>
#include <string>

namespace Havlo {

/// Settings that a JSON document on the web may overwrite, in memory only. What the document leaves out stays as it
/// is, and one that cannot be read changes nothing. Derive from `JsonRemoteSettingsOf`.
class JsonRemoteSettings : public RemoteSettings {
public:
    enum class FetchResult { NewVersion, Latest, InvalidJson, ConnectionProblem };
    using OnFetched = std::function<void(FetchResult)>;

    /// The first-start gate waits for the answer.
    static constexpr std::chrono::milliseconds DefaultTimeout = std::chrono::seconds(5);

    const std::string& RemoteJsonUrl() const { return remoteJsonUrl; }
    void SetRemoteJsonUrl(std::string url) { remoteJsonUrl = std::move(url); }
    void SetTimeout(std::chrono::milliseconds limit) { timeout = limit; }

    Engine::Routine LoadFromRemoteRoutine(std::function<void(bool)> onEnd) override;
    /// Meant: a refresh that succeeds is always `Latest`, as the asset is compared with itself.
    Engine::Routine LoadFromRemoteRoutine(OnFetched onEnd) { return LoadToObject(*this, std::move(onEnd)); }
    /// Tells whether the document differs from these settings, without changing them.
    Engine::Routine FetchRoutine(OnFetched onEnd) const;
    /// Lays the document over `target`, which must outlive the routine, and compares the outcome with these settings.
    Engine::Routine LoadToObject(JsonRemoteSettings& target, OnFetched onEnd) const;

    void Describe(Archive& archive);

protected:
    /// Lists the fields of the derived class.
    virtual void DescribeSettings(Archive& archive) = 0;

private:
    virtual std::string Name() const = 0;
    virtual std::unique_ptr<JsonRemoteSettings> NewInstance() const = 0;

    /// Null when there is nowhere to ask.
    std::shared_ptr<const Engine::HttpTransfer> GetJson() const;
    FetchResult Apply(const Engine::HttpTransfer* answer, JsonRemoteSettings& target) const;

    std::string remoteJsonUrl;
    std::chrono::milliseconds timeout = DefaultTimeout;
};

/// The base of the settings class `T`.
template <class T>
class JsonRemoteSettingsOf : public JsonRemoteSettings {
    std::string Name() const override { return ProjectSettingsDatabase::GetAssetName<T>(); }
    std::unique_ptr<JsonRemoteSettings> NewInstance() const override { return std::make_unique<T>(); }
};

} // namespace Havlo
