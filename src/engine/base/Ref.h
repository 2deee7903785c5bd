#pragma once

#include "engine/base/TypeName.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Engine {

/// The base of anything that a `Ref` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Whether every `Ref` to it reads as none already, although its memory is still there.
    bool IsDestroyed() const { return !*alive; }

protected:
    ~Tracked() { Expire(); }
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowMissingReference(std::string_view typeName);

/// A reference that does not own: it reads as none once its target is destroyed.
/// It converts to a plain pointer for testing and comparing. Following one that is none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : target(&object), alive(static_cast<const Tracked&>(object).alive) {}
    Ref(T* object) : target(object), alive(object ? static_cast<const Tracked*>(object)->alive : nullptr) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : target(other.Get()), alive(other.alive) {}

    /// Points at an interface of `owner`, or a part of it, and reads as none once `owner` is destroyed.
    Ref(T& part, const Tracked& owner) : target(&part), alive(owner.alive) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object)
            ThrowMissingReference(TypeName<T>());
        return object;
    }

private:
    template <class>
    friend class Ref;
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace Engine
