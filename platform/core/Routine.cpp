// Timed routines: lifetime of the coroutine frame, child routines and waits.
#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    _handle.promise().entry = parent.promise().entry;
    _handle.promise().continuation = parent;
    if (_handle.promise().entry != nullptr) _handle.promise().entry->leaf = _handle;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

bool RoutineHandle::IsRunning() const {
    auto entry = _entry.lock();
    return entry && entry->state == RoutineState::Running;
}

bool WaitAwaiter::await_ready() const {
    switch (_request.kind) {
        case WaitKind::Until:
            return _request.condition();
        case WaitKind::While:
            return !_request.condition();
        default:
            return false;
    }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> waiting) {
    RoutineEntry* entry = waiting.promise().entry;
    entry->leaf = waiting;
    entry->wait = std::move(_request);
    entry->waitFrame = Time::FrameCount();
    entry->waitPhysicsStep = Time::PhysicsStepCount();
    if (entry->wait.kind == WaitKind::Seconds) entry->wait.until += Time::GameTimePrecise();
    if (entry->wait.kind == WaitKind::RealSeconds) entry->wait.until += Time::RealTimePrecise();
}

WaitAwaiter NextFrame() {
    return WaitAwaiter({WaitKind::NextFrame});
}
WaitAwaiter WaitSeconds(float seconds) {
    return WaitAwaiter({WaitKind::Seconds, seconds});
}
WaitAwaiter WaitRealSeconds(float seconds) {
    return WaitAwaiter({WaitKind::RealSeconds, seconds});
}
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return WaitAwaiter({WaitKind::Until, 0.0, std::move(condition)});
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitAwaiter({WaitKind::While, 0.0, std::move(condition)});
}
WaitAwaiter WaitEndOfFrame() {
    return WaitAwaiter({WaitKind::EndOfFrame});
}
WaitAwaiter WaitPhysicsStep() {
    return WaitAwaiter({WaitKind::PhysicsStep});
}
WaitAwaiter WaitFor(RoutineHandle routine) {
    return WaitUntil([routine] { return !routine.IsRunning(); });
}

}  // namespace Engine
