// Timed routines as C++20 coroutines: the routine type, its handle and the waits it can await.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace Engine {

class Component;
class RoutineScheduler;
struct RoutineEntry;

// A component type whose member coroutines bind to it. A lambda's closure, incomplete inside its own
// body, is none.
template <class T>
concept BindingComponent = requires {
    sizeof(T);
}
&&std::is_base_of_v<Component, T>;

// What every routine and task frame holds: where it runs, who awaits it, how it failed, and the
// component it is a member routine of.
struct RoutinePromise {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    // A member routine of a component (or one whose first parameter is a component) ends when that
    // component is destroyed, whoever started or awaits it.
    Handle<Component> bound;

    bool isMember = false;

    RoutinePromise() = default;
    template <class Self, class... Args>
    requires BindingComponent<std::remove_cvref_t<Self>>
    explicit RoutinePromise(Self& self, Args&...) : bound(&self), isMember(true) { Bind(self); }
    RoutinePromise(const RoutinePromise&) = delete;
    RoutinePromise& operator=(const RoutinePromise&) = delete;
    ~RoutinePromise();

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept {
            return done.promise().Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    // Runs child as a routine awaited by this one; what runs next.
    std::coroutine_handle<> StartChild(RoutinePromise& child, std::coroutine_handle<> childFrame,
                                       std::coroutine_handle<> self) noexcept;
    // Body done: the awaiting routine goes on (or the scheduler takes over).
    std::coroutine_handle<> Finish() noexcept;

  private:
    static void Bind(Component& component);
};

// A routine body: Routine Blink() { co_await WaitSeconds(1.f); ... }. It does nothing until
// started (on a component, or fire-and-forget) or awaited by another routine.
class [[nodiscard]] Routine {
  public:
    struct promise_type : RoutinePromise {
        using RoutinePromise::RoutinePromise;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        void return_void() {}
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
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        return parent.promise().StartChild(_handle.promise(), _handle, parent);
    }
    void await_resume() const;

  private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, {}); }
    Handle _handle;
};

// A routine that yields a value: Task<int> CountFloors() { co_await NextFrame(); co_return 3; }.
// Awaited by a routine or task it gives the value (or throws the task's exception); started on
// its own, StartTask gives a TaskHandle that holds the value once the task is done.
template <class T>
class [[nodiscard]] Task {
  public:
    struct promise_type : RoutinePromise {
        using RoutinePromise::RoutinePromise;
        // Shared with the task's handle, so the value outlives the frame.
        std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        template <class U>
        void return_value(U&& result) {
            value->emplace(std::forward<U>(result));
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(_handle); }

    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        return parent.promise().StartChild(_handle.promise(), _handle, parent);
    }
    T await_resume() {
        if (!_handle) throw std::logic_error("awaited an empty task");
        auto& promise = _handle.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        // Ended without a value: its component was destroyed while it ran.
        if (!promise.value->has_value()) throw std::logic_error("the task ended without a value");
        return std::move(**promise.value);
    }

  private:
    friend class RoutineScheduler;
    explicit Task(Handle handle) : _handle(handle) {}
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

// Observes a started task and keeps its value once it has returned.
template <class T>
class TaskHandle {
  public:
    TaskHandle() = default;
    bool IsRunning() const { return _routine.IsRunning(); }
    bool HasResult() const { return _value != nullptr && _value->has_value(); }
    // Throws std::logic_error until the task has returned (it may also have failed or been stopped).
    const T& Result() const {
        if (!HasResult()) throw std::logic_error("the task has not returned a value");
        return **_value;
    }
    const RoutineHandle& AsRoutine() const { return _routine; }

  private:
    friend class RoutineScheduler;
    TaskHandle(RoutineHandle routine, std::shared_ptr<std::optional<T>> value)
        : _routine(std::move(routine)), _value(std::move(value)) {}
    RoutineHandle _routine;
    std::shared_ptr<std::optional<T>> _value;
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
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) const {
        Suspend(waiting.promise(), waiting);
    }
    void await_resume() const noexcept {}

  private:
    inline void Suspend(RoutinePromise& promise, std::coroutine_handle<> waiting) const;
    WaitKind _kind;
    double _seconds;
};

// Goes on at once when its condition already holds; otherwise checked once per frame.
class ConditionAwaiter {
  public:
    ConditionAwaiter(WaitKind kind, std::function<bool()> condition)
        : _kind(kind), _condition(std::move(condition)) {}

    bool await_ready() const { return _condition() == (_kind == WaitKind::Until); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        Suspend(waiting.promise(), waiting);
    }
    void await_resume() const noexcept {}

  private:
    void Suspend(RoutinePromise& promise, std::coroutine_handle<> waiting);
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
// Waits until a routine or task started elsewhere has ended.
ConditionAwaiter WaitFor(const RoutineHandle& routine);
template <class T>
ConditionAwaiter WaitFor(const TaskHandle<T>& task) {
    return WaitFor(task.AsRoutine());
}

}  // namespace Engine

// The scheduler completes the waits declared above.
#include "platform/core/RoutineScheduler.h"
