#pragma once

#include "utility/Prelude.h"

#include <functional>
#include <typeindex>

namespace Kestrun {
class Window;
}

namespace Kestrun::Tutorial {

/// Tells a tutorial when it might start, and with which step.
class ITrigger {
public:
    using Callback = std::function<void(int skip)>;

    virtual ~ITrigger() = default;

    /// How many leading steps the sequence leaves out when this trigger starts it.
    virtual int Skip() const = 0;
    /// Replaces the one callback. It may unregister the trigger that is calling it.
    virtual void Register(Callback callback) = 0;
    virtual void UnRegister() = 0;
};

/// What the triggers share. They listen from their construction, so those of one event fire in the order they were
/// made.
class EventTrigger : public ITrigger {
public:
    EventTrigger(const EventTrigger&) = delete;
    EventTrigger& operator=(const EventTrigger&) = delete;

    int Skip() const override { return skip; }
    void Register(Callback value) override { callback = std::move(value); }
    void UnRegister() override { callback = nullptr; }

protected:
    explicit EventTrigger(int skip) : skip(skip) {}
    void Fire() const;

    Subscription subscription;

private:
    int skip;
    Callback callback;
};

/// Fires on one of the `GameEvents`.
class ActionTrigger final : public EventTrigger {
public:
    ActionTrigger(AppEvent<>& event, int skip);
};

/// Fires on an event about a window of exactly one class; a class derived from that does not count.
class ActionWindowTrigger final : public EventTrigger {
public:
    ActionWindowTrigger(AppEvent<Window&>& event, std::type_index typeWindow, int skip);
};

} // namespace Kestrun::Tutorial
