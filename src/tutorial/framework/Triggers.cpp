/*
 * Turns app events into calls of the one callback that a tutorial registers. The subclasses
 * subscribe in their constructors and call Fire, which passes on the skip count. While no callback
 * is registered, an event is dropped.
 */
#include "tutorial/framework/Triggers.h"

#include "ui/windows/Window.h"

namespace Kestrun::Tutorial {

void EventTrigger::Fire() const {
    // A copy, because a tutorial that starts unregisters its triggers.
    if (const Callback running = callback)
        running(skip);
}

ActionTrigger::ActionTrigger(AppEvent<>& event, int skip) : EventTrigger(skip) {
    subscription = event.Subscribe([this] { Fire(); });
}

ActionWindowTrigger::ActionWindowTrigger(AppEvent<Window&>& event, std::type_index typeWindow, int skip)
    : EventTrigger(skip) {
    subscription = event.Subscribe([this, typeWindow](Window& window) {
        // The typeid of a reference gives the window's real class, so this is an exact match.
        if (typeWindow == typeid(window))
            Fire();
    });
}

} // namespace Kestrun::Tutorial
