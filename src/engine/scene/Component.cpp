#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

Routine DelayedCallRoutine(float seconds, std::function<void()> call) {
    co_await WaitForSeconds(seconds);
    call();
}

Routine RepeatingCallRoutine(float firstAfter, float interval, std::function<void()> call) {
    // Counting from when each call was due keeps the part of a frame by which it is late from adding up.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + interval, Time::Now())) {
        co_await WaitForSeconds(static_cast<float>(due - Time::Now()));
        Guarded(call);
    }
}

void StopAll(std::vector<RoutineHandle>& handles) {
    if (handles.empty())
        return;
    // Stopping one may start another, which joins the emptied list rather than the one being gone through.
    std::vector<RoutineHandle> stopping = std::exchange(handles, {});
    for (const RoutineHandle& handle : stopping)
        handle.Stop();
    // The room serves the routines of the next showing, so that they need not grow a list again.
    if (handles.empty()) {
        stopping.clear();
        handles.swap(stopping);
    }
}

} // namespace

void Component::SetActive(bool active) {
    node->SetActive(active);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshEnabled(World::Current());
}

void Component::DestroyComponent() {
    World::Current().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying || !node->IsActiveInHierarchy())
        return {};
    holdsRoutines = true;
    return Scheduler::Current().Start(std::move(routine), routines);
}

void Component::StopAllRoutines() {
    // Cleared first: one started while these stop sets it again.
    if (std::exchange(holdsRoutines, false))
        StopAll(routines);
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> call, std::string name) {
    return StartCall(DelayedCallRoutine(seconds, std::move(call)), std::move(name));
}

RoutineHandle Component::CallRepeating(float firstAfter, float interval, std::function<void()> call, std::string name) {
    return StartCall(RepeatingCallRoutine(firstAfter, interval, std::move(call)), std::move(name));
}

RoutineHandle Component::StartCall(Routine routine, std::string name) {
    if (IsDestroyed())
        return {};
    RoutineHandle handle = Scheduler::Current().Start(std::move(routine), calls);
    if (!name.empty()) {
        std::erase_if(namedCalls, [](const NamedCall& call) { return !call.handle.IsRunning(); });
        namedCalls.push_back({std::move(name), handle});
    }
    return handle;
}

void Component::CancelCalls(std::string_view name) {
    for (const NamedCall& call : namedCalls) {
        if (call.name == name)
            call.handle.Stop();
    }
}

void Component::CancelAllCalls() {
    StopAll(calls);
}

bool Component::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(namedCalls,
                               [&](const NamedCall& call) { return call.name == name && call.handle.IsRunning(); });
}

void Component::CreateIfActive() {
    if (created || heldBack || dying || !node->IsActiveInHierarchy())
        return;
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshEnabled(World& world) {
    const bool shouldLive = created && enabled && !dying && node->IsActiveInHierarchy();
    if (live == shouldLive)
        return;

    live = shouldLive;
    if (live) {
        if (!started && !queued)
            world.QueueStart(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
    // Tested again, because `OnEnable` may have switched the node off and then gone on to subscribe.
    if (!live)
        subscriptions.Clear();
}

bool Component::NotifyDestroyed(World& world) {
    if (std::exchange(dying, true))
        return false;
    RefreshEnabled(world);
    if (created)
        Guarded([this] { OnDestroy(); });
    return true;
}

void Component::Release() {
    dying = true;
    if (queued)
        World::Current().Unqueue(*this);
    StopAllRoutines();
    CancelAllCalls();
    subscriptions.Clear();
    lifetimeSubscriptions.Clear();
    Expire();
}

} // namespace Engine
