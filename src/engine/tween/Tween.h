#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Animation.h"

#include <functional>
#include <memory>

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;

/// A handle to a value that changes over time. A tween starts by itself and reads its start value at its first update.
/// It goes on while its target is inactive, and dies silently with it. Dropping the handle does not stop it, and
/// everything done to the handle of a dead tween does nothing. Awaiting it waits for its end.
class Tween {
public:
    /// What a tween belongs to: a node or a component.
    using Target = Ref<const Tracked>;

    Tween() = default;

    // These belong to the node.

    /// In world space.
    static Tween Move(const Ref<Node>& node, Vec2 to, float seconds);
    static Tween MoveLocal(const Ref<Node>& node, Vec2 to, float seconds);
    static Tween MoveAnchored(const Ref<Node>& node, Vec2 to, float seconds);
    static Tween MoveAnchoredX(const Ref<Node>& node, float to, float seconds);
    static Tween MoveAnchoredY(const Ref<Node>& node, float to, float seconds);
    static Tween SizeDelta(const Ref<Node>& node, Vec2 to, float seconds);
    static Tween Scale(const Ref<Node>& node, Vec2 to, float seconds);
    static Tween Scale(const Ref<Node>& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
    static Tween Rotate(const Ref<Node>& node, float toDegrees, float seconds);

    // These belong to the node too, and add to whatever else moves or turns it meanwhile.

    static Tween MoveBy(const Ref<Node>& node, Vec2 offset, float seconds);
    static Tween RotateBy(const Ref<Node>& node, float degrees, float seconds);
    /// Jolts that die down and end where they began. Complete a shake rather than kill it.
    static Tween Shake(const Ref<Node>& node, float strength, float seconds, float joltsPerSecond = 20.f);

    // These belong to the component.

    static Tween Fade(const Ref<Graphic>& graphic, float toAlpha, float seconds);
    static Tween Fade(const Ref<CanvasGroup>& group, float toAlpha, float seconds);
    static Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
    static Tween Fill(const Ref<Image>& image, float toAmount, float seconds);

    /// Any other number. `set` is not called once the target is gone.
    static Tween Value(Target target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Value(Target target, std::function<float()> get, float to, float seconds,
                       std::function<void(float)> set);

    /// Both act on the tweens and sequences that belong to exactly this target, but not on members of sequences.
    static void KillAll(const Target& target);
    static void CompleteAll(const Target& target);

    // Settings, for before its first update and before it joins a sequence.

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `Forever` counts as once inside a sequence.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    static constexpr int Forever = -1;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// Plays from the end to the start.
    Tween SetInverted(bool inverted = true) const;
    /// Also plays while the game is paused.
    Tween SetUnscaled() const;
    Tween SetSpeed(float speed) const;
    /// With false it stays after its end, to be restarted or rewound.
    Tween SetAutoKill(bool autoKill) const;

    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Also runs after a normal end, but not when the target is destroyed.
    Tween OnKill(std::function<void()> callback) const;

    // Control

    Tween Play() const;
    Tween Pause() const;
    /// Restores the start values and pauses.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end, running the callbacks on the way. An endless one is left alone.
    void Complete() const;
    void Kill() const;

    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;
    /// Delay and loops included.
    float Duration() const;

    WaitUntil operator co_await() const;

protected:
    friend class Sequence;

    /// Starts playing it.
    explicit Tween(const std::shared_ptr<Animation>& animation);

    std::shared_ptr<Animation> Lock() const;

private:
    /// `starter` is as a `ValueAnimation`'s.
    template <class Starter>
    static Tween Start(Target target, float seconds, Starter starter);

    template <class Owner, class Get, class Set, class T>
    static Tween Property(const Ref<Owner>& owner, Get get, Set set, T to, float seconds);

    template <class T>
    Tween Set(T Animation::* setting, T value) const;

    std::weak_ptr<Animation> animation;
};

/// Tweens and callbacks on one timeline. It belongs to its owner, starts by itself, and takes over its members: they
/// follow its clock, and one whose own target is gone is passed over.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Target owner);

    Sequence Append(const Tween& member) const;
    /// Starts with what was appended last.
    Sequence Join(const Tween& member) const;
    Sequence Insert(float atSeconds, const Tween& member) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    std::shared_ptr<SequenceAnimation> Timeline() const;
    float MarkAppendTime() const;
};

} // namespace Engine
