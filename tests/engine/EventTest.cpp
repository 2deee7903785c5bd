/*
 * Checks what Event promises when listeners come and go while it is being raised, and what its
 * tokens report once the event is gone. Listeners append to a string or change a number, so the
 * final value shows who ran and, for strings, in what order.
 */
#include "engine/events/Event.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace Engine {
namespace {

TEST(Event, DispatchSkipsThoseRemovedAndThoseAddedWhileItRuns) {
    Event<> event;
    std::string heard;
    Subscription first, second, third, late;
    first = event.Subscribe([&] {
        first.Reset();
        second.Reset();
        late = event.Subscribe([&] { heard += 'L'; });
        // The listener has already removed itself here, so its captures must stay alive until the
        // call returns.
        heard += '1';
    });
    second = event.Subscribe([&] { heard += '2'; });
    third = event.Subscribe([&] { heard += '3'; });

    event.Raise();
    EXPECT_EQ(heard, "13");
    event.Raise();
    // The second raise reaches only the third listener and the late one, adding "3L" to "13".
    EXPECT_EQ(heard, "133L");
}

TEST(Event, ListenerMayClearOrDestroyTheEventAndTokensMayOutliveIt) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    const Subscription token = event->Subscribe([&](int amount) {
        event->Clear();
        event.reset();
        sum += amount;
    });
    // The sum would end as -1 if the raise went on to this listener after the clearing.
    event->AddListener([&](int) { sum = -1; });

    event->Raise(5);
    EXPECT_EQ(sum, 5);
    EXPECT_FALSE(token);
}

TEST(Event, ALoneListenerFollowsTheSameRulesAsMany) {
    auto event = std::make_unique<Event<>>();
    std::string heard;
    Subscription lone, second, third;
    lone = event->Subscribe([&] {
        heard += '1';
        if (!second)
            second = event->Subscribe([&] { heard += '2'; });
    });
    event->Raise();
    EXPECT_EQ(heard, "1");
    event->Raise();
    // The second raise adds "12" to "1": the listener added during the first is now heard, after
    // the older one.
    EXPECT_EQ(heard, "112");

    // Once all have gone, the next listener is alone again, and the order still holds as more come.
    lone.Reset();
    second.Reset();
    EXPECT_FALSE(event->HasListeners());
    event->Raise();
    EXPECT_EQ(std::exchange(heard, {}), "112");
    Subscription last = event->Subscribe([&] {
        heard += 'a';
        last.Reset();
        // Added after the only listener has left, it must still wait for the next raise, so the
        // two raises give "a" and then "b".
        third = event->Subscribe([&] { heard += 'b'; });
    });
    EXPECT_TRUE(event->HasListeners());
    event->Raise();
    event->Raise();
    EXPECT_EQ(std::exchange(heard, {}), "ab");

    // A lone listener may destroy its event, and its token outlives it.
    const Subscription doomed = Event<>().Subscribe([] {});
    // The temporary event died at the end of the statement above.
    EXPECT_FALSE(doomed);
    // This leaves the event empty, so that the next listener is alone.
    third.Reset();
    const Subscription destroyer = event->Subscribe([&] {
        event.reset();
        heard += 'x';
    });
    event->Raise();
    EXPECT_EQ(heard, "x");
    EXPECT_FALSE(destroyer);
}

TEST(Event, SubscriptionsEndTogether) {
    Event<> event;
    int calls = 0;
    Subscriptions tokens;
    EXPECT_TRUE(tokens.IsEmpty());
    for (int count = 0; count < 3; ++count)
        tokens += event.Subscribe([&] { ++calls; });
    EXPECT_FALSE(tokens.IsEmpty());
    event.Raise();
    tokens.Clear();
    EXPECT_TRUE(tokens.IsEmpty());
    event.Raise();
    tokens += event.Subscribe([&] { calls += 10; });
    event.Raise();
    // Three calls come from the first raise, none after Clear, and 10 from the listener added to
    // the reused set.
    EXPECT_EQ(calls, 13);
}

} // namespace
} // namespace Engine
