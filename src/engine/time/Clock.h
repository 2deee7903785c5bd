#pragma once

#include "engine/time/DateTime.h"

namespace Engine {

/// The processor time that the calling thread has spent, in seconds: what its work costs, whatever else runs.
double ThreadSeconds();

/// The device's two clocks. Game code reads them through `Time`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. It never goes back.
    virtual double Seconds() = 0;
    /// The date and time that the device is set to.
    virtual DateTime UtcNow() = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() override;
    DateTime UtcNow() override;
};

/// A clock that moves when it is told to.
class SteppedClock final : public Clock {
public:
    /// By default it starts on a Wednesday at noon.
    explicit SteppedClock(DateTime start = {2027, 3, 10, 12}) : now(start) {}

    double Seconds() override { return seconds; }
    /// As on a real clock no two readings are equal: each is one tick later.
    DateTime UtcNow() override { return now = now + TimeSpan::FromTicks(1); }

    void Advance(double elapsedSeconds);
    /// Changes the device's date without any time passing.
    void SetUtcNow(DateTime time) { now = time; }

private:
    double seconds = 0;
    DateTime now;
};

} // namespace Engine
