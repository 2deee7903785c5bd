#pragma once

#include "utility/serialization/Archive.h"

#include <string>

namespace Kestrun {

/// Where the time service is. Without a host the game goes by the device's clock and opens no connection.
struct TimeServiceSettings {
    static constexpr int DefaultPort = 3000;

    std::string host;
    int port = DefaultPort;

    /// From resources/TimeServiceSettings.settings.json.
    static TimeServiceSettings& Instance();

    /// Empty without a host.
    std::string Url() const;

    void Describe(Archive& archive);
};

} // namespace Kestrun
