#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class RoutineTask;

/// A coroutine that runs over several frames. It does nothing until it is started (`Component::StartRoutine`) or
/// awaited by another. An awaited one is part of its caller: it begins and returns without losing a frame, stops with
/// it, and hands its exceptions up to it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    bool await_ready() const { return !coroutine; }
    void await_suspend(Coroutine caller) const;
    void await_resume() const;

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine)
            coroutine.destroy();
    }

private:
    friend class RoutineTask;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Waits at least until the next frame, and then until the condition holds. It is tested once a frame.
class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiter);
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

WaitUntil NextFrame();
WaitUntil WaitWhile(std::function<bool()> condition);
/// In game time, so it does not end while the game is paused.
WaitUntil WaitForSeconds(float seconds);
WaitUntil WaitForUnscaledSeconds(float seconds);

/// Refers to a started routine without keeping it running. Awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    /// False once it has ended or been stopped, so a stored handle never goes stale.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Also stops the routines that it awaits. One that stops itself goes on up to its next `co_await`.
    void Stop() const;

    WaitUntil operator co_await() const;

private:
    std::weak_ptr<RoutineTask> task;
};

} // namespace Engine
