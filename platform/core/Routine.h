// Timed routines as C++20 coroutines: the routine type, its handle and the waits it can await.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class RoutineScheduler;
struct RoutineEntry;

// A routine body: Routine Blink() { co_await WaitSeconds(1.f); ... }. It does nothing until
// started (on a component, or fire-and-forget) or awaited by another routine.
class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    auto next = done.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaited by another routine: runs as its child; the parent goes on when it ends and sees
    // its exception, if any.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const;

  private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, {}); }
    Handle _handle;
};

// Observes a started routine; stays valid (and false) after the routine has ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

  private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : _entry(std::move(entry)) {}
    std::weak_ptr<RoutineEntry> _entry;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, PhysicsStep };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::function<bool()> condition;
};

// Suspends the awaiting routine for frames or seconds; the scheduler resumes it when they have passed.
class WaitAwaiter {
  public:
    WaitAwaiter(WaitKind kind, double seconds) : _kind(kind), _seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    // Defined with the scheduler, which it hands the routine to.
    inline void await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const;
    void await_resume() const noexcept {}

  private:
    WaitKind _kind;
    double _seconds;
};

// Goes on at once when its condition already holds; otherwise checked once per frame.
class ConditionAwaiter {
  public:
    ConditionAwaiter(WaitKind kind, std::function<bool()> condition)
        : _kind(kind), _condition(std::move(condition)) {}

    bool await_ready() const { return _condition() == (_kind == WaitKind::Until); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting);
    void await_resume() const noexcept {}

  private:
    WaitKind _kind;
    std::function<bool()> _condition;
};

// Resumes in the next frame, after the per-frame hooks.
inline WaitAwaiter NextFrame() {
    return WaitAwaiter(WaitKind::NextFrame, 0.0);
}
// Seconds of game time (scaled); at least one frame.
inline WaitAwaiter WaitSeconds(float seconds) {
    return WaitAwaiter(WaitKind::Seconds, seconds);
}
// Seconds of real (unscaled) time; at least one frame.
inline WaitAwaiter WaitRealSeconds(float seconds) {
    return WaitAwaiter(WaitKind::RealSeconds, seconds);
}
// Goes on at once when the condition already holds; otherwise checked once per frame.
inline ConditionAwaiter WaitUntil(std::function<bool()> condition) {
    return ConditionAwaiter(WaitKind::Until, std::move(condition));
}
inline ConditionAwaiter WaitWhile(std::function<bool()> condition) {
    return ConditionAwaiter(WaitKind::While, std::move(condition));
}
// Resumes after the late per-frame hooks of this frame.
inline WaitAwaiter WaitEndOfFrame() {
    return WaitAwaiter(WaitKind::EndOfFrame, 0.0);
}
// Resumes after the next physics step.
inline WaitAwaiter WaitPhysicsStep() {
    return WaitAwaiter(WaitKind::PhysicsStep, 0.0);
}
// Waits until a routine started elsewhere has ended.
ConditionAwaiter WaitFor(const RoutineHandle& routine);

}  // namespace Engine

// The scheduler completes the waits declared above.
#include "platform/core/RoutineScheduler.h"
