#pragma once

#include "engine/net/Http.h"
#include "utility/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

/// What the tool takes from the machine that it runs on.
namespace Havlo::TableImport::Environment {

/// The read-only project folder and the writable one, without a closing slash.
std::string DataPath();
std::string PersistentDataPath();

/// The bytes of a file in the project folder, named without its extension.
std::optional<std::string> LoadResource(std::string_view name);

DateTime LocalNow();
bool IsNetworkReachable();

/// A GET with the deployment's time-out and certificates.
HttpRequest MakeWebRequest(std::string url);

} // namespace Havlo::TableImport::Environment
