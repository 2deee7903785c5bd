#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Keys with their values. Every value is a text: "2", "true", or a whole JSON document.
using RemoteValues = std::vector<std::pair<std::string, std::string>>;

/// Lets the game's makers change values in games that are already installed. Each request answers once, in a later
/// frame, with whether it succeeded.
class IRemoteConfigService {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual ~IRemoteConfigService() = default;

    /// Whether the service can run on this device at all.
    virtual void CheckDependencies(Done done) = 0;
    virtual void SetDefaults(RemoteValues defaults, Done done) = 0;
    /// Gets the latest values, which take effect with `Activate`.
    virtual void Fetch(Done done) = 0;
    virtual void Activate(Done done) = 0;

    /// Why the last fetch failed; empty if it did not.
    virtual std::string LastFetchFailure() const = 0;
    /// The activated value, else the registered default, else none.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;
    /// Every key that has a value.
    virtual RemoteValues AllValues() const = 0;
};

} // namespace Platform
