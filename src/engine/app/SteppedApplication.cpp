/*
 * Advances a simulated clock by hand and runs one frame for each advance, so game time follows
 * from the calls made. The other run methods all come down to `Step`.
 */
#include "engine/app/SteppedApplication.h"

#include <cmath>

namespace Engine {
namespace {

Application::Settings WithClock(Application::Settings settings, std::shared_ptr<Clock> clock) {
    settings.clock = std::move(clock);
    return settings;
}

// Rounds, since a quotient just below a whole number would otherwise lose a frame: 0.5 s gives 30.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / SteppedApplication::FrameSeconds));
}

} // namespace

SteppedApplication::SteppedApplication(Settings settings, std::shared_ptr<SteppedClock> clock)
    : Application(WithClock(std::move(settings), clock)), clock(std::move(clock)) {}

void SteppedApplication::Step(double seconds) {
    clock->Advance(seconds);
    RunFrame();
    OnFrameMeasured.Raise(LastFrameWork() * 1e3);
}

void SteppedApplication::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Step();
}

void SteppedApplication::RunFor(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool SteppedApplication::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // tests it once.
    for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        Step();
    }
    return true;
}

} // namespace Engine
