/*
 * Checks when routines run, in what order they resume and what ends them. The fixture's small
 * coroutines append characters to one shared string as they pass each point, so the string is a
 * trace of execution order. The tests start them on a component of the root node and then step
 * frames by hand, since a waiting routine moves on only as frames run. Later tests keep guard
 * objects in a routine's frame to see that the frame is destroyed however the routine ends.
 */
#include "engine/routines/WhileRunning.h"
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

    // The action runs while this routine is executing, so it can stop or destroy the component
    // that runs it. The 'a' shows that the code still goes on to the next co_await; the routine
    // awaited there would add "()" if it were started.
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
    // Nested routines run straight through to the first real wait, so both brackets open inside
    // StartRoutine. Half a second ends on the 30th frame of 1/60 s: 29 frames leave the handle
    // live, and one more closes both brackets together.
    const RoutineHandle handle = host.StartRoutine(SayAround(SayAround(SayAfter(0.5f, 'x'))));
    EXPECT_EQ(said, "((");
    app.RunFrames(29);
    EXPECT_TRUE(handle);
    app.Step();
    EXPECT_EQ(said, "((x))");
    EXPECT_FALSE(handle);

    // One that ends at once, alone or awaited, is over before its start returns.
    EXPECT_FALSE(host.StartRoutine({}));
    EXPECT_FALSE(host.StartRoutine(SayAround({})));
    EXPECT_EQ(said, "((x))()");
}

TEST_F(Routines, ConditionThatAlreadyHoldsStillWaitsForTheNextFrame) {
    // The start has to happen inside a frame: the condition is true already, yet the step that
    // started the routine must end with nothing said.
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
    // The first step says '0', and only then does this routine begin to wait for go, behind the
    // one started below. Once go is set, '1' therefore comes before '2'.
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

    // The host goes with its root in the middle of the routine. The 'a' can still be appended
    // because the string belongs to the fixture, not to a node.
    host.StartRoutine(SayAround(DoAndSay([&] { root.DestroyImmediately(); })));
    app.RunFrames(2);
    EXPECT_EQ(said, "(a");
}

TEST_F(Routines, DeactivationStopsRoutinesButNotDelayedCalls) {
    host.StartRoutine(SayAfter(0.1f, 'r'));
    host.CallLater(0.1f, [&] { said += 'c'; });
    host.CallLater(0.1f, [&] { said += 'n'; }, "named");
    // Calls fall due at 0.5, 0.75 and 1.0 s, which gives three dots in the second that is run
    // below.
    host.CallRepeating(0.5f, 0.25f, [&] { said += '.'; });
    root.SetActive(false);
    // An inactive host refuses the routine before its first statement, or "()" would show up in
    // the string.
    EXPECT_FALSE(host.StartRoutine(SayAround({})));
    host.CancelCalls("named");
    app.RunFor(1.0);
    EXPECT_EQ(said, "c...");

    root.Destroy();
    app.RunFor(1.0);
    EXPECT_EQ(said, "c...");
}

/// Runs a call when the frame of the routine that holds it goes.
struct AtEnd {
    explicit AtEnd(std::function<void()> call) : call(std::move(call)) {}
    // A copy would run the call a second time when it was destroyed.
    AtEnd(const AtEnd&) = delete;
    AtEnd& operator=(const AtEnd&) = delete;
    ~AtEnd() { call(); }

    std::function<void()> call;
};

Routine HoldUntilStopped(std::function<void()> atEnd) {
    const AtEnd end(std::move(atEnd));
    co_await WaitUntil([] { return false; });
}

// Stopping a component's routines may start another on it, which is then its own to stop.
TEST_F(Routines, OneStartedAsOthersStopIsStoppedWithTheNode) {
    // Destroying the first routine's frame runs the call, so the new routine starts while
    // StopAllRoutines is still at work. Deactivating the node must find and stop that one too, or
    // 'x' would be said after 0.1 s.
    host.StartRoutine(HoldUntilStopped([this] { host.StartRoutine(SayAfter(0.1f, 'x')); }));
    host.StopAllRoutines();
    root.SetActive(false);
    app.RunFor(0.2);
    EXPECT_EQ(said, "");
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
    // The throw comes before 'a' and passes through the awaiting SayAround, so neither 'a' nor ')'
    // is said. The routine that was already waiting still says its 'x'.
    EXPECT_FALSE(host.StartRoutine(SayAround(DoAndSay([] { throw std::runtime_error("tripped"); }))));
    app.Step();
    EXPECT_EQ(said, "(x");
}

/// Holds a flag and a count for as long as one of its routines runs.
struct Busy : Component {
    Routine HoldFlag(std::function<bool()> until) {
        // The guard is a local of the coroutine, so it is undone when the frame is destroyed,
        // whether by a return, an exception or a stop. It is also given the owner of the flag,
        // which may go before the routine does.
        const WhileRunning holding(flag, *this);
        co_await WaitUntil(std::move(until));
        if (fail)
            throw std::runtime_error("tripped");
    }

    Routine Count() {
        const WhileRunning counting(count, *this);
        co_await WaitUntil([] { return false; });
    }

    bool flag = false;
    bool fail = false;
    int count = 0;
};

TEST_F(Routines, AGuardIsUndoneHoweverItsRoutineEnds) {
    auto& busy = root.AddChild("Busy").Add<Busy>();
    bool go = false;
    host.StartRoutine(busy.HoldFlag([&go] { return go; }));
    EXPECT_TRUE(busy.flag);
    go = true;
    app.Step();
    EXPECT_FALSE(busy.flag);

    // Stopped in the middle of a nested wait, by its handle or with its node.
    const RoutineHandle stopped = host.StartRoutine(SayAround(busy.HoldFlag([] { return false; })));
    app.Step();
    EXPECT_TRUE(busy.flag);
    stopped.Stop();
    EXPECT_FALSE(busy.flag);
    busy.StartRoutine(busy.HoldFlag([] { return false; }));
    busy.SetActive(false);
    EXPECT_FALSE(busy.flag);
    busy.SetActive(true);

    {
        const ExpectedErrors errors("tripped");
        busy.fail = true;
        host.StartRoutine(busy.HoldFlag([] { return true; }));
        app.Step();
        EXPECT_FALSE(busy.flag);
    }

    const RoutineHandle first = host.StartRoutine(busy.Count());
    host.StartRoutine(busy.Count());
    EXPECT_EQ(busy.count, 2);
    first.Stop();
    EXPECT_EQ(busy.count, 1);
}

TEST_F(Routines, AGuardLeavesTheFlagOfAnOwnerThatIsGone) {
    Node& node = root.AddChild("Busy");
    auto& busy = node.Add<Busy>();
    // The routine runs on the host but guards a flag inside another node's component. Destroying
    // that node leaves the routine waiting, and its guard is undone only after the flag's memory
    // is gone.
    const RoutineHandle handle = host.StartRoutine(busy.HoldFlag([] { return false; }));
    node.DestroyImmediately();
    app.Step();
    // Under the sanitizers, a write into the freed owner would fail here.
    handle.Stop();
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace Engine
