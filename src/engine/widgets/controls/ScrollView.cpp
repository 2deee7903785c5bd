#include "engine/widgets/controls/ScrollView.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// Below these the content is at rest: units a second, and units.
constexpr float RestingSpeed = 1.f;
constexpr float RestingDistance = 0.1f;
/// How quickly the measured speed follows the finger's, each second.
constexpr float SpeedTracking = 20.f;
/// How much of a pull past the end the content follows at first.
constexpr float Give = 0.55f;

/// How far content that is pulled past its end goes: less and less, and never the whole view.
float Stretched(float pull, float viewLength) {
    return viewLength > 0.f ? pull * Give / (std::abs(pull) * Give / viewLength + 1.f) : 0.f;
}

/// The pull that stretches so far.
float Unstretched(float stretch, float viewLength) {
    constexpr float LeastSlack = 0.01f;
    return viewLength > 0.f ? stretch / (Give * std::max(1.f - std::abs(stretch) / viewLength, LeastSlack)) : 0.f;
}

Axis MainAxisOf(Vec2 direction) {
    return std::abs(direction.x) > std::abs(direction.y) ? Axis::Horizontal : Axis::Vertical;
}

} // namespace

Node& ScrollView::View() const {
    return *content->Parent();
}

Vec2 ScrollView::Velocity() const {
    Vec2 velocity(0.f);
    Along(velocity, axis) = speed;
    return velocity;
}

float ScrollView::NormalizedPosition() const {
    const auto [low, high] = GetLimits();
    return high > low ? (high - Position()) / (high - low) : 0.f;
}

void ScrollView::SetNormalizedPosition(float position) {
    Layout::RebuildNow(*content);
    const auto [low, high] = GetLimits();
    SetPosition(Lerp(high, low, position));
    StopMovement();
}

float ScrollView::ScrollableLength() const {
    const auto [low, high] = GetLimits();
    return high - low;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content)
        return;
    dragging = true;
    OnDragBegan.Raise();

    lastPosition = Position();
    const float rest = Nearest(lastPosition);
    grip = rest + Unstretched(lastPosition - rest, Along(View().Size(), axis)) - FingerPosition(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging)
        return;
    const float wanted = FingerPosition(event) + grip;
    const float rest = Nearest(wanted);
    const bool elastic = movement == ScrollMovement::Elastic;
    SetPosition(elastic ? rest + Stretched(wanted - rest, Along(View().Size(), axis)) : rest);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    if (std::exchange(dragging, false))
        OnDragEnded.Raise();
}

void ScrollView::OnDisable() {
    StopMovement();
    OnEndDrag({});
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    return MainAxisOf(event.Travel()) == axis || !IsInsideCrossingView();
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (wheelStep == 0.f || !content || dragging || (MainAxisOf(notches) != axis && IsInsideCrossingView()))
        return false;
    // Most wheels only turn up and down; down then also means onward to the right.
    const float towardsHighEnd = axis == Axis::Vertical ? notches.y : notches.x - notches.y;
    const auto [low, high] = GetLimits();
    SetPosition(std::clamp(Position() - towardsHighEnd * wheelStep, low, high));
    StopMovement();
    return true;
}

void ScrollView::OnLateUpdate() {
    const auto seconds = static_cast<float>(std::min(Time::UnscaledDeltaTime(), Time::LongestStep));
    if (!content || seconds <= 0.f)
        return;

    if (dragging) {
        const float fingerSpeed = (Position() - lastPosition) / seconds;
        lastPosition = Position();
        speed = inertia ? Lerp(speed, fingerSpeed, Clamp01(seconds * SpeedTracking)) : 0.f;
        return;
    }

    // Content that was just refilled is out of bounds only until it has its new size.
    if (Nearest(Position()) != Position())
        Layout::Flush();
    if (const float rest = Nearest(Position()); rest != Position())
        SpringBack(rest, seconds);
    else
        Glide(seconds);
}

float ScrollView::Position() const {
    return Along(content->AnchoredPosition(), axis);
}

void ScrollView::SetPosition(float position) const {
    Vec2 anchored = content->AnchoredPosition();
    Along(anchored, axis) = position;
    content->SetAnchoredPosition(anchored);
}

ScrollView::Limits ScrollView::GetLimits() const {
    // Worked out from the anchors alone, so that rounding does not make the limits move with the content.
    const Anchor& anchor = content->GetAnchor();
    const float viewLength = Along(View().Size(), axis);
    const float length = Along(content->Size() * content->Scale(), axis);
    const float pivot = Along(anchor.pivot, axis);
    const float origin = viewLength * Lerp(Along(anchor.min, axis), Along(anchor.max, axis), pivot);
    const float high = std::max(length, viewLength) * pivot - origin;
    return {high - std::max(length - viewLength, 0.f), high};
}

float ScrollView::Nearest(float position) const {
    if (movement == ScrollMovement::Unrestricted)
        return position;
    const auto [low, high] = GetLimits();
    return std::clamp(position, low, high);
}

float ScrollView::FingerPosition(const PointerEvent& event) const {
    return Along(View().ToLocal(event.position), axis);
}

bool ScrollView::IsInsideCrossingView() const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const auto* view = node->Get<ScrollView>(); view && view->IsActiveAndEnabled() && view->axis != axis)
            return true;
    }
    return false;
}

void ScrollView::SpringBack(float rest, float seconds) {
    // A critically damped spring, solved exactly, so that a long frame cannot upset it.
    const float stiffness = 2.f / elasticity;
    const float stretch = Position() - rest;
    const float push = (speed + stiffness * stretch) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    const float left = (stretch + push) * decay;

    const bool arrived = movement == ScrollMovement::Clamped || std::abs(left) < RestingDistance;
    speed = arrived ? 0.f : (speed - stiffness * push) * decay;
    SetPosition(arrived ? rest : rest + left);
}

void ScrollView::Glide(float seconds) {
    speed *= std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(speed) < RestingSpeed) {
        StopMovement();
        return;
    }
    const float next = Position() + speed * seconds;
    if (movement == ScrollMovement::Clamped && Nearest(next) != next) {
        SetPosition(Nearest(next));
        StopMovement();
        return;
    }
    SetPosition(next);
}

} // namespace Engine
