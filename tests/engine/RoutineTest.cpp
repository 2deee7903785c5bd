#include "engine/time/Time.h"
#include "support/engine/AppTest.h"
#include "support/engine/ExpectedErrors.h"

namespace Engine {
namespace {

class Routines : public AppTest {
protected:
    Routine SayAfter(float seconds, char letter) {
        co_await WaitForSeconds(seconds);
        said += letter;
    }

    Routine SayAround(Routine inner) {
        said += '(';
        co_await inner;
        said += ')';
    }

    Routine DoAndSay(std::function<void()> action) {
        action();
        said += 'a';
        co_await SayAround({});
    }

    Routine SayWhen(std::function<bool()> condition, char letter) {
        co_await WaitUntil(condition);
        said += letter;
    }

    std::string said;
    Component& host = root.Add<Component>();
};

TEST_F(Routines, RunAtOnceAndNestWithoutLosingAFrame) {
    const RoutineHandle handle = host.StartRoutine(SayAround(SayAround(SayAfter(0.5f, 'x'))));
    EXPECT_EQ(said, "((");
    app.RunFrames(29);
    EXPECT_TRUE(handle);
    app.Step();
    EXPECT_EQ(said, "((x))");
    EXPECT_FALSE(handle);
}

TEST_F(Routines, ConditionThatAlreadyHoldsStillWaitsForTheNextFrame) {
    const Subscription starter = app.On(FramePhase::Input).Subscribe([&] {
        if (Time::FrameCount() == 1)
            host.StartRoutine(SayWhen([] { return true; }, 'x'));
    });
    app.Step();
    EXPECT_EQ(said, "");
    app.Step();
    EXPECT_EQ(said, "x");
}

TEST_F(Routines, ResumeInTheOrderTheyBeganToWait) {
    bool go = false;
    const auto twoWaits = [](Routine first, Routine second) -> Routine {
        co_await first;
        co_await second;
    };
    host.StartRoutine(twoWaits(SayAfter(0, '0'), SayWhen([&] { return go; }, '2')));
    host.StartRoutine(SayWhen([&] { return go; }, '1'));
    app.Step();
    go = true;
    app.Step();
    EXPECT_EQ(said, "012");
}

TEST_F(Routines, OneThatIsStoppedFromInsideEndsAtItsNextAwait) {
    host.StartRoutine(SayAround(DoAndSay([&] { host.StopAllRoutines(); })));
    EXPECT_EQ(std::exchange(said, {}), "(a");

    host.StartRoutine(SayAround(DoAndSay([&] { root.DestroyImmediately(); })));
    app.RunFrames(2);
    EXPECT_EQ(said, "(a");
}

TEST_F(Routines, DeactivationStopsRoutinesButNotDelayedCalls) {
    host.StartRoutine(SayAfter(0.1f, 'r'));
    host.CallLater(0.1f, [&] { said += 'c'; });
    host.CallLater(0.1f, [&] { said += 'n'; }, "named");
    host.CallRepeating(0.5f, 0.25f, [&] { said += '.'; });
    root.SetActive(false);
    EXPECT_FALSE(host.StartRoutine(SayAround({})));
    host.CancelCalls("named");
    app.RunFor(1.0);
    EXPECT_EQ(said, "c...");

    root.Destroy();
    app.RunFor(1.0);
    EXPECT_EQ(said, "c...");
}

TEST_F(Routines, PauseHoldsTimedWaits) {
    host.StartRoutine(SayAfter(0.1f, 'x'));
    Time::SetScale(0.f);
    app.RunFor(1.0);
    EXPECT_EQ(said, "");
    Time::SetScale(1.f);
    app.RunFor(0.1);
    EXPECT_EQ(said, "x");
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutineAndItsCallers) {
    const ExpectedErrors errors("tripped");
    host.StartRoutine(SayAfter(0, 'x'));
    EXPECT_FALSE(host.StartRoutine(SayAround(DoAndSay([] { throw std::runtime_error("tripped"); }))));
    app.Step();
    EXPECT_EQ(said, "(x");
}

} // namespace
} // namespace Engine
