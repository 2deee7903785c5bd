/*
 * Turns gestures, typing and waiting into input events and frames of the running application. Send
 * posts one event and steps one frame, and Tap, Hold, Drag and Flick are put together from Press,
 * MoveTo, Wait and Release. Places are looked up through a fresh Sight each time, so they follow
 * the screen as it is at that moment. Waiting goes through Until, which throws a Failure with a
 * listing of the screen when time runs out.
 */
#include "playtest/hands/Hands.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/controls/ScrollView.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Playtest {

using namespace Engine;

namespace {

constexpr double TapSeconds = 0.04;
constexpr double FlickSeconds = 0.1;
/// Long enough for a scroll view to forget the finger's speed, and to spring back.
constexpr double RestSeconds = 0.4;
// Bounds the loop in ScrollTo, so that a view that keeps moving without bringing the node nearer
// cannot hold it for ever.
constexpr int MaxScrollStrokes = 100;

// The event has been through a frame when this returns, so the caller can look at its effect at
// once.
void Send(InputEvent event) {
    Input::Post(std::move(event));
    Hands::App().Step();
}

Node& Visible(const Sight& sight, std::string_view name) {
    Node* node = sight.Find(name);
    if (!node)
        throw Failure("Nothing named \"{}\" is visible", name);
    return *node;
}

/// One drag that brings the node nearer to the middle of the view; false when it is in view or can come no nearer.
bool ScrollTowards(const Hands& hands, const ScrollView& view, const Ref<Node>& node) {
    constexpr float LongestStroke = 0.6f;
    const Axis axis = view.GetAxis();
    const Rect window = view.View().WorldRect();
    const Rect target = node->WorldRect();
    const float distance = Along(window.Centre() - target.Centre(), axis);
    // Half the spare room is how far the node may be off the middle and still fit. In a window 600
    // high, a node of 100 may be 250 away. For a node larger than the window the value is
    // negative, and the drag threshold takes its place.
    if (std::abs(distance) <= std::max(Along(window.Size() - target.Size(), axis) / 2.f, Input::DragThreshold))
        return false;

    const float reach = Along(window.Size(), axis) * LongestStroke;
    Vec2 stroke(0.f);
    // The two extra thresholds make up for movement that the view ignores before it takes up a
    // drag. In a window of 600 the reach is 360, so a node 1000 away gets a stroke of 360. Centred
    // on the window, it stays inside the view.
    Along(stroke, axis) = std::copysign(std::min(std::abs(distance) + 2.f * Input::DragThreshold, reach), distance);
    hands.Drag(window.Centre() - stroke / 2.f, window.Centre() + stroke / 2.f);
    hands.Wait(RestSeconds);
    // The drag may have destroyed the node, hence the check. A node that has hardly moved means
    // that the view is at its end.
    return node && glm::distance(node->WorldRect().Centre(), target.Centre()) > Input::DragThreshold;
}

} // namespace

Vec2 Spot::Point() const {
    if (const auto* point = std::get_if<Vec2>(&where))
        return *point;
    const Sight sight;
    const auto* name = std::get_if<std::string>(&where);
    const Node& node = name ? Visible(sight, *name) : *std::get<const Node*>(where);
    // Guards a node that was passed in directly, as TouchPoint needs a visible one. A name has
    // already been checked by Visible.
    if (!sight.IsVisible(node))
        throw Failure("{} is not visible", node.Path());
    return sight.TouchPoint(node);
}

SteppedApplication& Hands::App() {
    return dynamic_cast<SteppedApplication&>(Application::Current());
}

void Hands::Tap(const Spot& spot) const {
    Hold(spot, TapSeconds);
}

void Hands::TapWhenReady(const std::string& name, double limitSeconds) const {
    std::optional<Vec2> point;
    const auto isReady = [&] {
        // Takes the last look's point and clears it, so a look that finds the node missing or
        // covered starts the count again. Ready means two good looks in a row, less than one unit
        // apart.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        const Sight sight;
        const Node* node = sight.Find(name);
        if (!node || sight.IsCovered(*node))
            return false;
        point = sight.TouchPoint(*node);
        // Searches upwards, so the label of a locked button counts as locked too.
        const auto* control = node->GetInParents<Control>();
        return before && glm::distance(*before, *point) < 1.f && (!control || control->IsUsable());
    };
    Until(fmt::format("\"{}\" to be ready", name), isReady, limitSeconds);
    // The point is set here, because Until throws unless the last look succeeded.
    Tap(*point);
}

void Hands::Hold(const Spot& spot, double seconds) const {
    Press(spot);
    Wait(seconds);
    Release();
}

void Hands::Drag(const Spot& from, const Spot& to, double seconds) const {
    Press(from);
    MoveTo(to, seconds);
    // The finger rests while still down, so the view forgets its speed. Flick leaves this out on
    // purpose.
    Wait(RestSeconds);
    Release();
}

void Hands::Flick(const Spot& from, const Spot& to) const {
    Press(from);
    MoveTo(to, FlickSeconds);
    Release();
}

void Hands::ScrollTo(std::string_view name) const {
    // Searches all active nodes, as one that is scrolled out of view would be missing from a
    // Sight.
    const Ref<Node> node = Sight::FindActive(name);
    if (!node)
        throw Failure("Nothing named \"{}\" is active", name);

    std::vector<Ref<ScrollView>> outermostFirst;
    for (const Node* above = node->Parent(); above; above = above->Parent()) {
        if (auto* view = above->Get<ScrollView>())
            outermostFirst.emplace(outermostFirst.begin(), view);
    }
    // An inner view has to be on the screen before a finger can drag it, so the outer ones move
    // first. The Refs are checked before each stroke because scrolling may destroy a view or the
    // node.
    for (const Ref<ScrollView>& view : outermostFirst) {
        for (int stroke = 0; stroke < MaxScrollStrokes && view && node; ++stroke) {
            if (!ScrollTowards(*this, *view, node))
                break;
        }
    }
    if (!node || !Sight().IsVisible(*node))
        throw Failure("\"{}\" cannot be scrolled into view", name);
}

void Hands::Wheel(const Spot& spot, float notches) const {
    Send(WheelInput{spot.Point(), {0.f, notches}});
}

void Hands::Press(const Spot& spot) const {
    Send(TouchInput{TouchPhase::Down, spot.Point()});
}

void Hands::MoveTo(const Spot& spot, double seconds) const {
    const Vec2 from = Input::PointerPosition();
    const Vec2 to = spot.Point();
    // At least one frame, so even zero seconds ends on the target. Four frames go to 0.25, 0.5,
    // 0.75 and 1 of the way.
    const int frames = std::max(1, static_cast<int>(seconds / SteppedApplication::FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame)
        Send(TouchInput{TouchPhase::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
}

void Hands::Release() const {
    Send(TouchInput{TouchPhase::Up, Input::PointerPosition()});
}

void Hands::Type(std::string_view text) const {
    while (!text.empty()) {
        // Plain letters go out as one event, control characters one by one. "ab\nc" becomes "ab",
        // Enter, "c". Without a control character, find_first_of gives npos and min turns it into
        // the whole length.
        const std::size_t letters = std::min(text.find_first_of("\b\n"), text.size());
        if (letters > 0)
            Send(TypedText{std::string(text.substr(0, letters))});
        else
            Send(text.front() == '\n' ? Key::Enter : Key::Backspace);
        text.remove_prefix(std::max<std::size_t>(letters, 1));
    }
}

void Hands::Back() const {
    Send(Key::Back);
}

Node& Hands::Until(const std::string& name, double limitSeconds) const {
    const auto isInPlainView = [&] {
        const Sight sight;
        const Node* node = sight.Find(name);
        return node && !sight.IsCovered(*node);
    };
    Until(fmt::format("\"{}\"", name), isInPlainView, limitSeconds);
    return Get(name);
}

void Hands::UntilGone(const std::string& name, double limitSeconds) const {
    // A covered node still counts as seen, so this waits until it is no longer visible at all.
    Until(fmt::format("\"{}\" to go", name), [&] { return !Sees(name); }, limitSeconds);
}

void Hands::Until(std::string_view what, const std::function<bool()>& condition, double limitSeconds) const {
    if (!App().RunUntil(condition, limitSeconds))
        throw Failure("Gave up waiting for {} after {:g} s. On the screen:\n{}", what, limitSeconds, Tree());
}

Node& Hands::Get(std::string_view name) const {
    return Visible(Sight(), name);
}

} // namespace Playtest
