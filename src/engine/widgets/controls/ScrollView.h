#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/widgets/layout/Layout.h"

namespace Engine {

/// What the content does at its ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves its content by drags and the wheel, on unscaled time. It needs a graphic that takes hits to be touched
/// between its items, and a mask to clip them. Content smaller than the view rests where its pivot says.
/// `SetEnabled(false)` freezes it; code and tweens may set the content's position either way.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    Axis GetAxis() const { return axis; }
    /// The rectangle through which the content is seen: the content's parent.
    Node& View() const;

    /// Of the content, in units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 value) { speed = Along(value, axis); }
    void StopMovement() { speed = 0.f; }
    bool IsDragging() const { return dragging; }

    /// 0 shows the content's left or bottom end, 1 its right or top end. Setting it settles the layout first.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// By how much the content is longer than the view; 0 when it all fits.
    float ScrollableLength() const;

    /// A child that took a drag which it does not want passes it on through these three.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Event<> OnDragBegan;
    Event<> OnDragEnded;

    Ref<Node> content;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    /// The share of its speed that gliding content still has after a second.
    float decelerationRate = 0.135f;
    /// Roughly the seconds that it takes to spring back.
    float elasticity = 0.1f;
    /// Units for a notch of the wheel; 0 leaves the wheel to the views above.
    float wheelStep = 140.f;

protected:
    void OnDisable() override;
    void OnDragPossible(const PointerEvent& event) override;
    /// Leaves a drag across its axis to a view above that scrolls that way.
    bool AcceptsDrag(const PointerEvent& event) const override;
    bool OnWheel(Vec2 notches) override;

private:
    /// The positions between which the content covers the view.
    struct Limits {
        float low;
        float high;
    };

    void OnLateUpdate() override;

    float Position() const;
    void SetPosition(float position) const;
    Limits GetLimits() const;
    float Nearest(float position) const;
    float FingerPosition(const PointerEvent& event) const;
    bool IsInsideCrossingView() const;
    void SpringBack(float rest, float seconds);
    void Glide(float seconds);

    Axis axis;
    float speed = 0.f;
    bool dragging = false;
    /// From the finger to the content, when the drag began.
    float grip = 0.f;
    float lastPosition = 0.f;
};

} // namespace Engine
