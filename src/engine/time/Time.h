#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>

namespace Engine {

/// The application's time. Game time is scaled and stands still while the game is paused; unscaled time is what
/// really passed. Both keep one value for a whole frame.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    /// After a long stall game time moves on by no more than this.
    static constexpr double LongestStep = 1.0 / 3.0;

    /// Seconds since the application started.
    static double Now();
    static double UnscaledNow();

    static float DeltaTime();
    static double UnscaledDeltaTime();
    static std::int64_t FrameCount();

    /// 1 is normal speed, 0 pauses game time.
    static float Scale();
    static void SetScale(float scale);

    /// The device's date and time, read live.
    static DateTime UtcNow();

private:
    friend class Application;

    static void Start();
    static void BeginFrame();
    static bool TakeFixedStep();
};

} // namespace Engine
