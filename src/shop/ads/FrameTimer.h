#pragma once

#include "utility/Prelude.h"

namespace Havlo::Ads {

/// A countdown on the main thread, in game time or in real time. It goes on across scene loads.
class FrameTimer : public Tracked {
public:
    FrameTimer(TimeSpan interval, bool useScaledTime) : interval(interval), useScaledTime(useScaledTime) {}

    TimeSpan Interval() const { return interval; }
    void SetInterval(TimeSpan value) { interval = value; }
    /// Whether it starts again whenever it has elapsed.
    void SetAutoReset(bool value) { autoReset = value; }

    /// Meant: a countdown that is running goes on beside the new one, and `Stop` ends only the newest.
    void Start();
    void Stop() { countdown.Stop(); }

    Event<> Elapsed;

private:
    static Routine Countdown(Ref<FrameTimer> timer);
    WaitUntil WaitForInterval() const;

    TimeSpan interval;
    bool useScaledTime;
    bool autoReset = false;
    RoutineHandle countdown;
};

} // namespace Havlo::Ads
