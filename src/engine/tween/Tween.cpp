/*
 * Builds animations of node and widget values and steers them through light handles. A factory
 * wraps a starter in a `ValueAnimation`, and the `Tween` constructor hands it to the app-wide
 * `Player`, which owns it and advances it once per frame. A handle refers to its animation weakly
 * and goes through `Lock`, so on a dead tween its methods do nothing. An animation put into a
 * `Sequence` changes owner: the timeline holds it and moves it from then on, and the player lets
 * go of it.
 */
#include "engine/tween/Tween.h"

#include "engine/app/AppWide.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"

#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Stops the animation at its end, and kills it if `autoKill` is set; otherwise it stays alive and
// can be restarted. An `onComplete` that rewinds it clears `complete`, so it then survives the
// check.
void SeekAndSettle(Animation& animation, double time) {
    animation.Seek(time, Animation::Callbacks::Run);
    if (!animation.complete)
        return;
    animation.playing = false;
    if (animation.autoKill)
        animation.Kill();
}

void Finish(Animation& animation) {
    // Going to the end again would never stop, were it one of its own callbacks that asks.
    const bool atEnd = animation.playhead > 0 && animation.playhead >= animation.TotalLength();
    // One that loops for ever has no end to go to and is left as it is.
    if (!atEnd && std::isfinite(animation.TotalLength()))
        SeekAndSettle(animation, animation.TotalLength());
}

/// One that throws dies, or it would throw again in every frame and hold up whoever awaits it.
void AdvanceBy(Animation& animation, double seconds) {
    // Caught for each animation separately, so that the others still advance in this frame.
    try {
        SeekAndSettle(animation, animation.playhead + seconds);
    } catch (const std::exception& error) {
        Log::Error("A tween failed: {}", error.what());
        Guarded([&] { animation.Kill(); });
    }
}

/// Owns and advances every animation that is not part of a sequence.
class Player {
public:
    void Add(std::shared_ptr<Animation> animation) { animations.push_back(std::move(animation)); }

    /// Visits those that exist now; the visitor may add more.
    template <class Visitor>
    void ForEach(Visitor visit) {
        // NOLINTNEXTLINE(modernize-loop-convert): by index, since the visitor may add animations
        for (std::size_t index = 0, count = animations.size(); index < count; ++index) {
            // The reference is to the animation, not to its place in the vector, so it stays valid
            // when the visitor adds more and the vector moves its elements.
            if (Animation& animation = *animations[index]; animation.IsAlive() && !animation.nested)
                visit(animation);
        }
    }

private:
    void Advance() {
        const double scaled = Time::DeltaTime();
        const double unscaled = Time::UnscaledDeltaTime();
        ForEach([&](Animation& animation) {
            const double step = (animation.unscaled ? unscaled : scaled) * animation.speed;
            // A step of zero is left out, so a tween on paused game time does not run `onUpdate`
            // in every frame. One without any length still gets it, or it could not complete while
            // the game is paused.
            if (animation.playing && (step > 0 || animation.TotalLength() == 0))
                AdvanceBy(animation, step);
        });
        // Only after the visit, which goes by index. Nested animations live on in their sequence.
        std::erase_if(animations, [](const auto& animation) { return !animation->IsAlive() || animation->nested; });
    }

    std::vector<std::shared_ptr<Animation>> animations;
    // Declared after the vector, and so destroyed before it, because its callback uses the vector.
    Subscription frames = Application::Current().On(FramePhase::Tweens).Subscribe([this] { Advance(); });
};

AppWide<Player> player;

// `Property` needs a sum of two values of its type for relative tweens.
Color operator+(Color one, Color other) {
    return {one.r + other.r, one.g + other.g, one.b + other.b, one.a + other.a};
}

/// Applies only how much `offsetAt` has changed since the last update, which leaves room for other changes.
template <class OffsetAt, class Add>
auto Additive(OffsetAt offsetAt, Add add) {
    // The flag for relative tweens is ignored, since an offset is relative anyway.
    return [=](bool) {
        // `applied` is the tween's memory. For an offset of 10, progress 0.3 and then 0.5 add 3
        // and then 2, and going back to 0 adds -5, which takes the whole change back.
        return [=, applied = offsetAt(0.f)](float progress) mutable {
            const auto offset = offsetAt(progress);
            add(offset - std::exchange(applied, offset));
        };
    };
}

auto Nudge(const Ref<Node>& node) {
    // The position is read anew for each step, so that several such tweens on one node add up.
    return [node](Vec2 step) { node->SetAnchoredPosition(node->AnchoredPosition() + step); };
}

/// A path from rest to rest through points on roughly opposite sides, each nearer than the last.
std::vector<Vec2> ShakePath(float strength, int jolts) {
    std::vector<Vec2> path{Vec2(0.f)};
    float degrees = Random::Range(0.f, 360.f);
    for (int jolt = 0; jolt < jolts; ++jolt) {
        // With a strength of 30 and three jolts the reaches are 30, 20 and 10.
        const float reach = strength * static_cast<float>(jolts - jolt) / static_cast<float>(jolts);
        path.push_back(Transform::From({}, degrees, Vec2(1.f)).Direction({reach, 0.f}));
        // Half a turn, give or take 60 degrees.
        degrees += Random::Range(120.f, 240.f);
    }
    // Back to zero, so that the finished shake leaves no offset behind.
    path.emplace_back(0.f);
    return path;
}

} // namespace

// The player's shared pointer is what keeps a new animation alive; the handle alone would not.
Tween::Tween(const std::shared_ptr<Animation>& animation) : animation(animation) {
    player->Add(animation);
}

template <class Starter>
Tween Tween::Start(Target target, float seconds, Starter starter) {
    return Tween(std::make_shared<ValueAnimation<Starter>>(std::move(target), seconds, std::move(starter)));
}

template <class Owner, class Get, class Set, class T>
Tween Tween::Property(const Ref<Owner>& owner, Get get, Set set, T to, float seconds) {
    // This runs when the delay is over, so `from` is the value at that moment and not at the call.
    // With a value of 5 and `to` of 10, a relative tween ends at 15. The owner is also the target,
    // and nothing is shown once the target is gone, so it is used without a check.
    return Start(owner, seconds, [=](bool relative) {
        const T from = std::invoke(get, *owner);
        const T end = relative ? from + to : to;
        // At progress 1 the end is set as it is, free of rounding in `Lerp`.
        return [=](float progress) { std::invoke(set, *owner, progress == 1.f ? end : Lerp(from, end, progress)); };
    });
}

Tween Tween::Move(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::MoveAnchored(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::MoveAnchoredX(const Ref<Node>& node, float to, float seconds) {
    const auto get = [](const Node& moved) { return moved.AnchoredPosition().x; };
    // The other coordinate is read at each update, so tweens of x and y can run side by side on
    // one node.
    const auto set = [](Node& moved, float x) { moved.SetAnchoredPosition({x, moved.AnchoredPosition().y}); };
    return Property(node, get, set, to, seconds);
}

Tween Tween::MoveAnchoredY(const Ref<Node>& node, float to, float seconds) {
    const auto get = [](const Node& moved) { return moved.AnchoredPosition().y; };
    const auto set = [](Node& moved, float y) { moved.SetAnchoredPosition({moved.AnchoredPosition().x, y}); };
    return Property(node, get, set, to, seconds);
}

Tween Tween::SizeDelta(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::Scale, [](Node& scaled, Vec2 scale) { scaled.SetScale(scale); }, to, seconds);
}

Tween Tween::Rotate(const Ref<Node>& node, float toDegrees, float seconds) {
    // Degrees are interpolated as plain numbers: from 350 to 10 the node turns back by 340, not on
    // by 20.
    return Property(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

Tween Tween::MoveBy(const Ref<Node>& node, Vec2 offset, float seconds) {
    return Start(node, seconds, Additive([offset](float progress) { return offset * progress; }, Nudge(node)));
}

Tween Tween::RotateBy(const Ref<Node>& node, float degrees, float seconds) {
    const auto turn = [node](float step) { node->SetRotation(node->Rotation() + step); };
    return Start(node, seconds, Additive([degrees](float progress) { return degrees * progress; }, turn));
}

Tween Tween::Shake(const Ref<Node>& node, float strength, float seconds, float joltsPerSecond) {
    // The path is drawn once, at the call, so every loop repeats the same shake. At 10 jolts per
    // second, half a second gives 5 jolts, which with both rests make 7 points.
    const auto offsetAt = [path =
                               ShakePath(strength, std::max(2, CeilToInt(seconds * joltsPerSecond)))](float progress) {
        const float along = Clamp01(progress) * static_cast<float>(path.size() - 1);
        // At progress 1 `along` is the index of the last point. The limit keeps `leg` one before
        // it, so that `leg + 1` still exists.
        const auto leg = std::min(static_cast<std::size_t>(along), path.size() - 2);
        return Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
    };
    // Linear gives each leg the same time, where the default ease would rush through the first and
    // widest ones.
    return Start(node, seconds, Additive(offsetAt, Nudge(node))).SetEase(Ease::Linear);
}

Tween Tween::Fade(const Ref<Graphic>& graphic, float toAlpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, toAlpha, seconds);
}

Tween Tween::Fade(const Ref<CanvasGroup>& group, float toAlpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, toAlpha, seconds);
}

Tween Tween::Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::Fill(const Ref<Image>& image, float toAmount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, toAmount, seconds);
}

Tween Tween::Value(Target target, float from, float to, float seconds, std::function<void(float)> set) {
    // A getter that returns a constant makes a fixed start a case of the overload below.
    return Value(std::move(target), [from] { return from; }, to, seconds, std::move(set));
}

Tween Tween::Value(Target target, std::function<float()> get, float to, float seconds, std::function<void(float)> set) {
    // The target only decides how long the tween lives; neither function is given it.
    return Property(
        target, [get = std::move(get)](const Tracked&) { return get(); },
        [set = std::move(set)](const Tracked&, float value) { set(value); }, to, seconds);
}

void Tween::KillAll(const Target& target) {
    // Members of sequences are not visited. A sequence is matched by its own owner, whatever its
    // members' targets are.
    player->ForEach([&](Animation& animation) {
        if (animation.target == target)
            animation.Kill();
    });
}

void Tween::CompleteAll(const Target& target) {
    player->ForEach([&](Animation& animation) {
        if (animation.target == target)
            Finish(animation);
    });
}

// Also null for an animation that is dead but still in the player's list. The shared pointer keeps
// the animation in existence while the caller works on it, even if a callback kills it.
std::shared_ptr<Animation> Tween::Lock() const {
    auto locked = animation.lock();
    return locked && locked->IsAlive() ? locked : nullptr;
}

template <class T>
Tween Tween::Set(T Animation::* setting, T value) const {
    if (const auto locked = Lock())
        (*locked).*setting = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Set(&Animation::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return Set(&Animation::delay, seconds);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Set(&Animation::loops, count).Set(&Animation::loopType, type);
}

Tween Tween::SetRelative() const {
    // Counts only if set before the delay is over, when the starter reads it.
    return Set(&Animation::relative, true);
}

Tween Tween::SetInverted(bool inverted) const {
    return Set(&Animation::inverted, inverted);
}

Tween Tween::SetUnscaled() const {
    return Set(&Animation::unscaled, true);
}

Tween Tween::SetSpeed(float speed) const {
    return Set(&Animation::speed, speed);
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return Set(&Animation::autoKill, autoKill);
}

Tween Tween::OnStart(std::function<void()> callback) const {
    // Replaces an earlier callback rather than adding to it, as the other callback setters do.
    return Set(&Animation::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Set(&Animation::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Set(&Animation::onComplete, std::move(callback));
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return Set(&Animation::onKill, std::move(callback));
}

Tween Tween::Play() const {
    return Set(&Animation::playing, true);
}

Tween Tween::Pause() const {
    return Set(&Animation::playing, false);
}

void Tween::Rewind() const {
    // Rewinding runs no callbacks, and the tween stays paused at the start of its delay.
    if (const auto locked = Pause().Lock())
        locked->Rewind();
}

void Tween::Restart() const {
    // `Play` must come second, since `Rewind` pauses. The delay passes again, but the start values
    // are not read again and `onStart` does not run a second time.
    Rewind();
    Play();
}

void Tween::Complete() const {
    if (const auto locked = Lock())
        Finish(*locked);
}

void Tween::Kill() const {
    if (const auto locked = Lock())
        locked->Kill();
}

bool Tween::IsAlive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto locked = Lock();
    // One that is complete does not count, even if `Play` was called on it since.
    return locked && locked->playing && !locked->complete;
}

float Tween::Duration() const {
    const auto locked = Lock();
    // Delay and loops count but speed does not: a tween of 2 s at speed 2 still reports 2. It is
    // infinite for one that loops for ever.
    return locked ? static_cast<float>(locked->TotalLength()) : 0.f;
}

WaitUntil Tween::operator co_await() const {
    // Waits on a copy of the handle, which does not keep the animation alive. A dead tween counts
    // as done, so killing it also releases whoever awaits it; a paused one keeps them waiting.
    return WaitUntil([tween = *this] {
        const auto locked = tween.Lock();
        return !locked || locked->complete;
    });
}

Sequence::Sequence(Target owner) : Tween(std::make_shared<SequenceAnimation>(std::move(owner))) {}

Sequence Sequence::Append(const Tween& member) const {
    // After members of 1 s and 2 s, the second starts at 1, a `Join` starts there with it, and the
    // next `Append` starts at 3 unless the joined one ends later.
    return Insert(MarkAppendTime(), member);
}

Sequence Sequence::Join(const Tween& member) const {
    const auto timeline = Timeline();
    // Before anything is appended, this is the very beginning.
    return Insert(timeline ? timeline->lastAppendTime : 0.f, member);
}

Sequence Sequence::Insert(float atSeconds, const Tween& member) const {
    const auto timeline = Timeline();
    // The member's delay, loops and speed must be set by now, because the timeline works out its
    // end here, once. If either side is dead, nothing is inserted.
    if (auto locked = member.Lock(); timeline && locked)
        timeline->Insert(atSeconds, std::move(locked));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // An empty callback at the end of the pause stretches the timeline and does nothing else. The
    // pause counts as the last append, so a `Join` after it starts along with the pause.
    return InsertCallback(MarkAppendTime() + seconds, nullptr);
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return InsertCallback(MarkAppendTime(), std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (const auto timeline = Timeline())
        timeline->Insert(atSeconds, std::move(callback));
    return *this;
}

std::shared_ptr<SequenceAnimation> Sequence::Timeline() const {
    // The cast is unchecked and relies on the constructor, which puts a `SequenceAnimation` behind
    // the handle.
    return std::static_pointer_cast<SequenceAnimation>(Lock());
}

float Sequence::MarkAppendTime() const {
    const auto timeline = Timeline();
    // Stores the present end for a later `Join` and returns it, so it must run before the new
    // entry lengthens the timeline.
    return timeline ? timeline->lastAppendTime = timeline->length : 0.f;
}

} // namespace Engine
