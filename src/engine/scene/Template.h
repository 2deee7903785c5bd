#pragma once

#include "engine/scene/World.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace Engine {

/// Runs a builder under a parent and returns what it returns. The components that it adds get `OnCreate` and
/// `OnEnable` when it has wired them all, just before this returns.
template <class Builder, class... Args>
auto& Instantiate(Builder&& builder, Node& parent, Args&&... args) {
    std::remove_reference_t<std::invoke_result_t<Builder, Node&, Args...>>* built = nullptr;
    World::Current().Build([&] { built = &builder(parent, std::forward<Args>(args)...); });
    return *built;
}

/// A builder that a layout hands to a behaviour, which makes copies from it. T is a component or `Node`.
template <class T>
class Template {
public:
    Template() = default;

    template <class Builder>
        requires std::invocable<Builder&, Node&>
    Template(Builder builder) : builder(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder); }

    T& Instantiate(Node& parent) const { return Engine::Instantiate(builder, parent); }

private:
    std::function<T&(Node&)> builder;
};

} // namespace Engine
