/*
 * Checks timed waits, merged event calls, log filtering, child and anchor handling, and angles.
 * Tests that depend on time or frames advance the app themselves, so nothing happens between their
 * steps.
 */
#include "support/engine/AppTest.h"
#include "utility/logs/LogManager.h"
#include "utility/scene/BufferedEvent.h"
#include "utility/scene/Geometry.h"
#include "utility/scene/TransformExtensions.h"
#include "utility/scene/Waits.h"

namespace Utility {
namespace {

using SceneUtilities = AppTest;
using testing::ElementsAre;

// Awaits the routine and turns its end into text. The outcome stays empty while the wait is
// running, and the string must outlive the routine.
Routine NoteOutcome(Routine wait, std::string* outcome) {
    try {
        co_await wait;
        *outcome = "done";
    } catch (const AsyncWaitExtensions::TimeoutError&) {
        *outcome = "timed out";
    }
}

TEST_F(SceneUtilities, WaitWithTimeoutFirstTestsAfterOneDelayAndTheTimeoutComesFirst) {
    auto& host = root.Add<Component>();
    std::string patient, hasty;
    const auto always = [] { return true; };
    host.StartRoutine(
        NoteOutcome(AsyncWaitExtensions::WaitUntilWithTimeout(always, TimeSpan::FromSeconds(2), 300), &patient));
    host.StartRoutine(NoteOutcome(AsyncWaitExtensions::WaitUntilWithTimeout(always, {}, 300), &hasty));
    // The delay is 300 ms, so nothing is settled at 0.25 s, though the condition holds from the
    // start. At 0.35 s the zero timeout wins over the true condition.
    app.RunFor(0.25);
    EXPECT_EQ(patient + hasty, "");
    app.RunFor(0.1);
    EXPECT_EQ(patient, "done");
    EXPECT_EQ(hasty, "timed out");
}

TEST_F(SceneUtilities, BufferedEventCallsOnceForManyRequests) {
    int calls = 0;
    auto& event = BufferedEvent::Create(root, "Refresh", [&] { ++calls; });
    app.Step();
    for (int request = 0; request < 3; ++request)
        event.ScheduleCall();
    app.RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneUtilities, LoggerFiltersByLevelAndSwitch) {
    std::vector<std::string> lines;
    auto& logger = Logs::LogManager::Instance()->Get("Net");
    EXPECT_EQ(&logger, &Logs::LogManager::Instance()->Get("Net"));
    logger.logHandler = [&](Severity, std::string_view line) { lines.emplace_back(line); };

    logger.enabledLevel = Logs::LogLevel::Warning;
    logger.Log("dropped");
    logger.LogWarning(1234.5);
    logger.LogError(nullptr);
    // The switch overrides the level: even an exception is dropped.
    logger.logEnabled = false;
    logger.LogException(std::runtime_error("dropped"));
    EXPECT_THAT(lines, ElementsAre("[Net]: 1234.5", "[Net]: Null"));
}

TEST(DebugLog, OnlyABrokenAssertionIsLogged) {
    std::vector<std::pair<Severity, std::string>> lines;
    const Log::Capture capture([&](Severity severity, std::string_view line) { lines.emplace_back(severity, line); });
    Logs::Debug::Assert(true, "holds");
    Logs::Debug::Assert(false, "broken");
    Logs::Debug::LogFormat("{} left", 3);
    EXPECT_THAT(lines, ElementsAre(std::pair(Severity::Error, "broken"), std::pair(Severity::Info, "3 left")));
}

TEST_F(SceneUtilities, ChildrenAndAnchors) {
    for (const char* name : {"a", "b", "c"})
        root.AddChild(name, Anchor::BottomLeft(540, 480).At(270, 960));
    TransformExtensions::DestroyAllChildren(root, 1);
    // Destruction takes effect with the next step, so all three children still count here.
    EXPECT_EQ(root.ChildCount(), 3);
    app.Step();
    ASSERT_EQ(root.ChildCount(), 1);

    const Rect before = root.Child(0).WorldRect();
    TransformExtensions::MoveAnchorsToOffset(root.Child(0));
    // The offsets become anchors, fractions of the parent, without moving the child in the world.
    EXPECT_EQ(root.Child(0).WorldRect(), before);
    EXPECT_EQ(root.Child(0).GetAnchor().max, Vec2(0.75f, 0.75f));
}

TEST(Geometry, AngleGoesCounterClockwise) {
    // Angles run from 0 up to 360, so straight down is 270 and not -90. A zero vector has no
    // direction and gives 0.
    for (const auto& [to, degrees] : {std::pair{Vec2(0, 1), 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 0}})
        EXPECT_NEAR(Utilities::Angle360({1, 0}, to), degrees, 1e-3);
}

} // namespace
} // namespace Utility
