#pragma once

#include "core/SingleInstance.h"

#include <cstdint>
#include <string>

namespace Engine {
struct HttpResponse;
}

namespace Kestrun {

/// The clock of energy, cooldowns and daily resets, which changing the device's date does not move. It asks the time
/// service at start and on every return to the foreground, falls back on the device, and runs on real time in between.
/// It keeps its node, and so the managers on it, across scenes.
class ServerTime final : public Core::SingleInstance<ServerTime> {
public:
    /// One value for a whole frame.
    static DateTime UtcNow();
    /// The same moment on the device's wall clock.
    static DateTime LocalNow();
    static std::int64_t Ticks() { return UtcNow().Ticks(); }

    static DateTime UnixTimeStampToDateTime(double milliseconds);

    /// The service has answered, or failed to, at least once.
    bool IsInitialized() const { return initialized; }

    /// Asks for the time again, in place of any request still under way. Without a host it takes the device's at once.
    void GetServerTime();

private:
    void OnAwake() override;
    void OnEnable() override;

    Routine RequestTimeRoutine(std::string url);
    void Apply(const HttpResponse& response);
    void Set(DateTime time);

    RoutineHandle request;
    /// The clock read `setTo` when the device's steady clock read `setAt`.
    DateTime setTo;
    double setAt = 0;
    bool initialized = false;
};

} // namespace Kestrun
