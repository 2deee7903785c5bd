#pragma once

#include "engine/app/Application.h"
#include "engine/events/Event.h"
#include "engine/time/Clock.h"

#include <functional>

namespace Engine {

/// An application whose time passes only when it is told to, for tests and tools.
class SteppedApplication : public Application {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// To restart without going back in time, pass the clock of the run before.
    explicit SteppedApplication(Settings settings = {},
                                std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>());

    const std::shared_ptr<SteppedClock>& GetClock() const { return clock; }

    /// Runs one frame that takes the given time. Game time takes at most `Time::LongestStep` of it.
    void Step(double seconds = FrameSeconds);
    void RunFrames(int count);
    void RunFor(double seconds);
    /// Runs frames until the condition holds; false when it still does not after the time limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30.0);

    /// Raised after each frame with the processor time that the main thread spent on the whole of it, in
    /// milliseconds: what a frame of the real game would cost before it is handed to the graphics card.
    Event<double> OnFrameMeasured;

private:
    std::shared_ptr<SteppedClock> clock;
};

} // namespace Engine
