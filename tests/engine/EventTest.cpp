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
        heard += '1';
    });
    second = event.Subscribe([&] { heard += '2'; });
    third = event.Subscribe([&] { heard += '3'; });

    event.Raise();
    EXPECT_EQ(heard, "13");
    event.Raise();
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
    event->AddListener([&](int) { sum = -1; });

    event->Raise(5);
    EXPECT_EQ(sum, 5);
    EXPECT_FALSE(token);
}

} // namespace
} // namespace Engine
