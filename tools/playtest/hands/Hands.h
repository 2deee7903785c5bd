#pragma once

#include "engine/app/SteppedApplication.h"
#include "engine/base/Math.h"
#include "playtest/hands/Failure.h"
#include "playtest/hands/Sight.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace Playtest {

/// Where a finger goes: a name as `Sight` reads it, a node, or a point of the world.
class Spot {
public:
    Spot(const char* name) : where(std::string(name)) {}
    Spot(std::string name) : where(std::move(name)) {}
    Spot(const Engine::Node& node) : where(&node) {}
    Spot(Engine::Vec2 point) : where(point) {}

    /// Throws `Failure` for a node that is not visible.
    Engine::Vec2 Point() const;

private:
    std::variant<std::string, const Engine::Node*, Engine::Vec2> where;
};

/// Plays the running `SteppedApplication` through the real input path, so a covered or locked control does not
/// react. Every gesture runs the frames that it takes. What cannot be done throws `Failure`.
class Hands {
public:
    static constexpr double DefaultPatience = 30.0;

    static Engine::SteppedApplication& App();

    void Tap(const Spot& spot) const;
    /// Waits until the node is in plain view, at rest and not locked, and then taps it.
    void TapWhenReady(const std::string& name, double limitSeconds = DefaultPatience) const;
    void Hold(const Spot& spot, double seconds = 1.0) const;
    /// The finger comes to rest before it is lifted.
    void Drag(const Spot& from, const Spot& to, double seconds = 0.3) const;
    /// The finger is lifted in full flight, so a scroll view glides on.
    void Flick(const Spot& from, const Spot& to) const;
    /// Drags the scroll views above an active node until it is in view.
    void ScrollTo(std::string_view name) const;
    /// Positive notches are up.
    void Wheel(const Spot& spot, float notches) const;

    /// The parts of a gesture, for looking at the game in the middle of one.
    void Press(const Spot& spot) const;
    void MoveTo(const Spot& spot, double seconds = 0.1) const;
    void Release() const;

    /// Into the field that is being edited. '\b' is the backspace key and '\n' is Enter.
    void Type(std::string_view text) const;
    void Back() const;

    void Wait(double seconds) const { App().RunFor(seconds); }
    /// Waits until the node is visible and not covered.
    Engine::Node& Until(const std::string& name, double limitSeconds = DefaultPatience) const;
    void UntilGone(const std::string& name, double limitSeconds = DefaultPatience) const;
    /// `what` completes "Gave up waiting for ...".
    void Until(std::string_view what, const std::function<bool()>& condition,
               double limitSeconds = DefaultPatience) const;

    bool Sees(std::string_view name) const { return Sight().Find(name) != nullptr; }
    Engine::Node& Get(std::string_view name) const;
    std::string TextOf(std::string_view name) const { return Sight().TextOf(Get(name)); }
    std::string Tree() const { return Sight().Tree(); }
    std::vector<std::string> VisibleFaults() const { return Sight().Faults(); }
};

} // namespace Playtest
