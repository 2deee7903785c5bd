#include "data/clock/TimeServiceSettings.h"

#include "engine/storage/Files.h"
#include "utility/Prelude.h"
#include "utility/serialization/Json.h"

namespace Kestrun {

TimeServiceSettings TimeServiceSettings::Load() {
    const auto file = Application::Current().ResourceFolder() / "TimeService.settings.json";
    TimeServiceSettings settings;
    if (const auto result = FromJson(Files::Read(file).value_or(""), settings, ReadMode::Strict); !result) {
        Log::Error("{}: {}", file.string(), result.Message());
        return {};
    }
    return settings;
}

std::string TimeServiceSettings::Url() const {
    return host.empty() ? std::string() : fmt::format("http://{}:{}/system/time", host, port);
}

void TimeServiceSettings::Describe(Archive& archive) {
    archive.Field("host", host);
    archive.Field("port", port);
}

} // namespace Kestrun
