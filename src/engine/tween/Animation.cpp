#include "engine/tween/Animation.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

/// Sums of lengths and of frame times are not exact; this close to an end counts as there.
constexpr double TimeTolerance = 1e-5;

void Call(const std::function<void()>& callback, Animation::Callbacks callbacks) {
    // A copy runs, because a callback may replace itself or add to the sequence that holds it.
    if (callback && callbacks == Animation::Callbacks::Run)
        std::invoke(std::function(callback));
}

} // namespace

double Animation::TotalLength() const {
    if (loops < 0 && length > 0.f)
        return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(length) * std::max(loops, 1);
}

void Animation::Seek(double time, Callbacks callbacks) {
    if (!IsAlive())
        return;
    if (time < delay) {
        if (playhead >= delay)
            ReturnToStart();
        playhead = std::max(time, 0.0);
        return;
    }

    playhead = std::min(time, TotalLength());
    if (!std::exchange(begun, true)) {
        Call(onStart, callbacks);
        if (!IsAlive())
            return;
        Begin();
    }

    // A callback may kill, rewind or complete it; the rest of this move is then void.
    const auto stands = [this, reached = playhead] { return IsAlive() && playhead == reached; };
    const bool atEnd = playhead + TimeTolerance >= TotalLength();
    const double loopsDone = atEnd || length <= 0.f ? std::max(loops, 1) : (playhead - delay) / length;
    const int targetLoop = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(loopsDone);
    for (; loop < targetLoop; ++loop) {
        ShowLoop(1.f, callbacks);
        if (!stands())
            return;
        if (loopType == LoopType::Restart && !inverted)
            Reset();
    }
    loop = targetLoop;
    ShowLoop(static_cast<float>(loopsDone - loop), callbacks);

    if (stands())
        Call(onUpdate, callbacks);
    if (stands() && std::exchange(complete, atEnd) != atEnd && atEnd)
        Call(onComplete, callbacks);
}

void Animation::ShowLoop(float progress, Callbacks callbacks) {
    const bool returning = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (IsAlive())
        Show(returning != inverted ? 1.f - progress : progress, callbacks);
}

void Animation::Rewind() {
    ReturnToStart();
    playhead = 0;
}

void Animation::ReturnToStart() {
    loop = 0;
    complete = false;
    if (!begun || !IsAlive())
        return;
    if (inverted)
        Show(1.f, Callbacks::Skip);
    else
        Reset();
}

void Animation::Kill() {
    // One whose target is gone dies silently, and so do the members of such a sequence.
    if (!IsAlive())
        return;
    killed = true;
    KillMembers();
    Call(onKill, Callbacks::Run);
}

SequenceAnimation::SequenceAnimation(Ref<const Tracked> owner) : Animation(std::move(owner), 0.f) {
    ease = Ease::Linear;
}

void SequenceAnimation::Insert(float time, std::shared_ptr<Animation> member) {
    member->nested = true;
    member->loops = std::max(member->loops, 1);
    const float end = time + static_cast<float>(member->TotalLength()) / member->speed;
    Add({time, end, std::move(member), nullptr});
}

void SequenceAnimation::Insert(float time, std::function<void()> callback) {
    Add({time, time, nullptr, std::move(callback)});
}

void SequenceAnimation::Add(Entry entry) {
    length = std::max(length, entry.end);
    const auto place = std::ranges::upper_bound(entries, entry.start, {}, &Entry::start);
    entries.insert(place, std::move(entry));
}

void SequenceAnimation::Begin() {
    // Members read their start values in forward order, even when they are then played backward.
    if (inverted)
        MoveCursor(length, Callbacks::Skip);
}

void SequenceAnimation::Show(float progress, Callbacks callbacks) {
    MoveCursor(std::clamp(Evaluate(ease, progress), 0.f, 1.f) * length, callbacks);
}

void SequenceAnimation::Reset() {
    MoveCursor(BeforeStart, Callbacks::Skip);
}

void SequenceAnimation::KillMembers() {
    // Members are not added to a killed sequence, so the entries stay as they are.
    for (const Entry& entry : entries) {
        if (entry.member)
            Guarded([&] { entry.member->Kill(); });
    }
}

void SequenceAnimation::MoveCursor(float time, Callbacks callbacks) {
    // A callback may move the sequence again: kill, rewind or complete it. That move then covers what this one did
    // and what it had yet to do, so that every member is placed for the new time and every callback that was due
    // runs once; the rest of this move is void.
    const float from = std::exchange(cursor, time);
    const bool interrupting = movesUnderWay > 0;
    sweptLow = std::min(interrupting ? sweptLow : from, time);
    sweptHigh = std::max(interrupting ? sweptHigh : from, time);
    const float earlier = sweptLow;
    const float later = sweptHigh;
    const unsigned move = ++moves;
    struct UnderWay {
        int& count;
        explicit UnderWay(int& counter) : count(++counter) {}
        ~UnderWay() { --count; }
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;
    } underWay(movesUnderWay);

    for (std::size_t step = 0; step < entries.size() && IsAlive() && moves == move; ++step) {
        // By reference only up to the callback, which may add entries.
        Entry& entry = entries[time >= from ? step : entries.size() - 1 - step];
        if (entry.start > later || entry.end < earlier)
            continue;
        if (entry.member) {
            entry.member->Seek((time - entry.start) * entry.member->speed, callbacks);
        } else if (const bool passed = entry.start <= time; entry.passed != passed) {
            entry.passed = passed;
            Call(entry.callback, callbacks);
        }
    }
}

} // namespace Engine
