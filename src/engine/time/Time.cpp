/*
 * Keeps the times that `Time` reports. `Start` notes the clock reading that counts as zero,
 * `BeginFrame` sets the values that hold for one frame, and `TakeFixedStep` lets fixed time catch
 * up with game time in equal steps.
 */
#include "engine/time/Time.h"

#include "engine/app/AppWide.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace Engine {
namespace {

struct FrameTimes {
    double clockAtStart = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    double delta = 0;
    double unscaledDelta = 0;
    float scale = 1.f;
    std::int64_t frameCount = 0;
};

AppWide<FrameTimes> times;

} // namespace

double Time::Now() {
    return times->now;
}

double Time::UnscaledNow() {
    return times->unscaledNow;
}

float Time::DeltaTime() {
    return static_cast<float>(times->delta);
}

double Time::UnscaledDeltaTime() {
    return times->unscaledDelta;
}

std::int64_t Time::FrameCount() {
    return times->frameCount;
}

float Time::Scale() {
    return times->scale;
}

void Time::SetScale(float scale) {
    times->scale = scale;
}

DateTime Time::UtcNow() {
    return Service<Clock>().UtcNow();
}

void Time::Start() {
    times->clockAtStart = Service<Clock>().Seconds();
}

void Time::BeginFrame() {
    FrameTimes& frame = *times;
    const double unscaledNow = Service<Clock>().Seconds() - frame.clockAtStart;
    frame.unscaledDelta = unscaledNow - frame.unscaledNow;
    frame.unscaledNow = unscaledNow;
    // The limit applies before the scale: a stall of 2 s at scale 0.5 moves game time by 1/6 s,
    // while unscaled time takes all of it.
    frame.delta = std::min(frame.unscaledDelta, LongestStep) * frame.scale;
    frame.now += frame.delta;
    ++frame.frameCount;
}

bool Time::TakeFixedStep() {
    FrameTimes& frame = *times;
    // What is less than a step waits for later frames: with game time at 0.05 two calls succeed
    // and the third fails.
    if (frame.fixedNow + FixedDeltaTime > frame.now)
        return false;
    frame.fixedNow += FixedDeltaTime;
    return true;
}

} // namespace Engine
