/*
 * Adds the time zone's offset at that very moment, daylight saving included, and returns UTC
 * unchanged if the conversion fails.
 */
#include "engine/time/LocalTime.h"

#include <ctime>

namespace Engine {

DateTime ToLocalTime(DateTime utc) {
    const auto seconds = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    return ::localtime_r(&seconds, &local) ? utc.AddSeconds(static_cast<double>(local.tm_gmtoff)) : utc;
}

} // namespace Engine
