#pragma once

#include "engine/app/Application.h"

namespace Engine {

/// A class-wide variable whose value lives in the application. Declare it `static inline`, or in a .cpp file's
/// unnamed namespace. The value is made on first use and destroyed with the application.
template <class T>
class AppWide {
public:
    T& operator*() const {
        SlotTable& values = Application::Current().classWideValues;
        if (void* value = values.Find(key)) [[likely]]
            return *static_cast<T*>(value);
        return Make(values);
    }
    T* operator->() const { return &**this; }

private:
    T& Make(SlotTable& values) const {
        values.Put(key, std::make_shared<T>());
        return *static_cast<T*>(values.Find(key));
    }

    SlotKey key;
};

/// A class-wide event. Its listeners outlast scenes, but not the application.
template <class... Args>
class AppEvent {
public:
    Subscription Subscribe(Event<Args...>::Listener listener) const { return event->Subscribe(std::move(listener)); }
    void Raise(Args... args) const { event->Raise(args...); }
    bool HasListeners() const { return event->HasListeners(); }
    void Clear() const { event->Clear(); }

    Event<Args...>& Get() const { return *event; }

private:
    AppWide<Event<Args...>> event;
};

} // namespace Engine
