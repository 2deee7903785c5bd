/*
 * Tests work that is spread over several frames: a queue drained on the main thread, a countdown
 * routine and the scene changes around a battle. Each test appends a mark to a string for every
 * callback and steps the application by hand, so the final string proves both which callbacks ran
 * and in what order.
 */
#include "core/SceneManagerHelper.h"
#include "core/runners/MainThreadRunner.h"
#include "core/runners/RoutineRunner.h"
#include "core/runners/TimeController.h"
#include "support/engine/AppTest.h"
#include "support/engine/ExpectedErrors.h"

#include <thread>

namespace Kestrun {
namespace {

using Havlo::MainThreadRunner;
using Runners = AppTest;

TEST_F(Runners, QueueFromAnotherThreadDrainsInOrderAndSurvivesAnError) {
    MainThreadRunner::Init();
    std::string ran;
    std::thread([&] {
        MainThreadRunner::Enqueue([&] { ran += 'a'; });
        MainThreadRunner::Enqueue([] { throw std::runtime_error("tripped"); });
        // The inner job is queued while the queue is being drained. It lands behind 'b' and still
        // runs in that same step, which gives "abc".
        MainThreadRunner::Enqueue([&] { MainThreadRunner::Enqueue([&] { ran += 'c'; }); });
        MainThreadRunner::Enqueue([&] { ran += 'b'; });
    }).join();

    const ExpectedErrors errors("tripped");
    // The exception ends this step's drain after 'a', but the remaining jobs stay queued for the
    // next step.
    app.Step();
    EXPECT_EQ(ran, "a");
    app.Step();
    EXPECT_EQ(ran, "abc");
}

TEST_F(Runners, TimerCountsDownWhilePausedAndEndsOneDelayLate) {
    // With time scaled to zero, the countdown can only advance on unscaled time.
    Time::SetScale(0);
    std::string calls;
    Havlo::RoutineRunner::StartRoutine(Havlo::TimeController::UniversalTimer(
        Time::UtcNow().AddSeconds(3), [&] { calls += '<'; },
        [&](TimeSpan left) { calls += std::to_string(std::lround(left.TotalSeconds())); }, [&] { calls += '>'; }, 1.f));
    // Ticks come at 0, 1, 2 and 3 seconds and report 3, 2, 1 and 0. The end callback follows one
    // delay after the zero, at 4 seconds, so it is absent at 3.9 and present at 4.1.
    app.RunFor(3.9);
    EXPECT_EQ(calls, "<3210");
    app.RunFor(0.2);
    EXPECT_EQ(calls, "<3210>");
}

TEST_F(Runners, BattleLoadsBehindTheLoadingScreen) {
    using Helper = SceneManagerHelper;
    root.Add<Helper>();
    std::string events;
    for (const char* name : {Helper::MenuScene, Helper::LoadingScreenScene, Helper::BattleScene})
        Scenes::Define(name, [&events, name](Node&) { events += fmt::format("{} ", name); });
    const Subscription leaving = Helper::OnLeavingScene.Subscribe([&] { events += "leave "; });

    EXPECT_TRUE(Helper::LoadMenuAsync());
    // A second request is refused while the first load is still pending.
    EXPECT_FALSE(Helper::LoadMenuAsync());
    app.RunFrames(2);

    // The callback fires once, after the loading screen is built and before the battle scene is,
    // as the expected string shows.
    Helper::SetOnSceneLoaded([&] { events += "once "; });
    Helper::LoadBattleAsync();
    app.RunFrames(5);
    EXPECT_EQ(events, "MenuScene leave LoadingScreen once BattleScene ");
    EXPECT_TRUE(Scenes::Find(Helper::BattleScene));
    EXPECT_FALSE(Scenes::Find(Helper::LoadingScreenScene));
}

} // namespace
} // namespace Kestrun
