#pragma once

#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

enum class LoopType { Restart, Yoyo };

/// What a `Tween` handle refers to: a playhead on a timeline of a delay and some loops.
class Animation {
public:
    enum class Callbacks : bool { Skip, Run };

    Animation(Ref<const Tracked> target, float length) : target(std::move(target)), length(length) {}
    virtual ~Animation() = default;

    /// Delay and loops included. Infinite for one that loops for ever.
    double TotalLength() const;
    bool IsAlive() const { return !killed && target != nullptr; }

    /// Moves the playhead either way and shows what is there.
    void Seek(double time, Callbacks callbacks);
    void Rewind();
    /// Runs `onKill` once, unless its target is gone.
    void Kill();

    Ref<const Tracked> target;
    float length;
    float delay = 0.f;
    float speed = 1.f;
    Ease ease = DefaultEase;
    /// Negative means for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool inverted = false;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    double playhead = 0;
    bool playing = true;
    bool complete = false;
    bool begun = false;
    bool nested = false;
    bool killed = false;

protected:
    /// Runs once, when the delay is first over: the moment at which start values are read.
    virtual void Begin() {}
    /// Shows one loop at a progress from 0 to 1, before easing.
    virtual void Show(float progress, Callbacks callbacks) = 0;
    /// Goes back to how things were before the first loop.
    virtual void Reset() { Show(0.f, Callbacks::Skip); }
    /// Ends whatever it plays, when it is killed itself.
    virtual void KillMembers() {}

private:
    void ShowLoop(float progress, Callbacks callbacks);
    void ReturnToStart();

    int loop = 0;
};

/// Changes one value. The starter reads the start value and gives the setter that leads away from it, which sets the
/// value for an eased progress. Both are kept in the animation itself, so that starting a tween allocates once.
template <class Starter>
class ValueAnimation final : public Animation {
public:
    ValueAnimation(Ref<const Tracked> target, float length, Starter starter)
        : Animation(std::move(target), length), starter(std::move(starter)) {}

private:
    void Begin() override { setter.emplace(starter(relative)); }
    /// Throws if `Begin` threw, which ends the tween.
    void Show(float progress, Callbacks) override { setter.value()(Evaluate(ease, progress)); }

    Starter starter;
    std::optional<std::invoke_result_t<Starter&, bool>> setter;
};

/// Plays other animations and callbacks at set times.
class SequenceAnimation final : public Animation {
public:
    explicit SequenceAnimation(Ref<const Tracked> owner);

    void Insert(float time, std::shared_ptr<Animation> member);
    void Insert(float time, std::function<void()> callback);

    /// Where the last appended member starts, for those that join it.
    float lastAppendTime = 0.f;

private:
    struct Entry {
        float start;
        float end;
        std::shared_ptr<Animation> member;
        std::function<void()> callback;
        /// For a callback: whether the cursor is at or beyond it.
        bool passed = false;
    };

    void Add(Entry entry);
    void Begin() override;
    void Show(float progress, Callbacks callbacks) override;
    void Reset() override;
    void KillMembers() override;
    void MoveCursor(float time, Callbacks callbacks);

    static constexpr float BeforeStart = -1.f;

    /// By start time, and in the order they were added where that is equal.
    std::vector<Entry> entries;
    float cursor = BeforeStart;
    /// What the moves under way cover between them, and how many moves there have been.
    float sweptLow = 0.f;
    float sweptHigh = 0.f;
    int movesUnderWay = 0;
    unsigned moves = 0;
};

} // namespace Engine
