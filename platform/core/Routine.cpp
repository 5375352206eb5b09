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

void ConditionAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> waiting) {
    RoutineEntry& entry = *waiting.promise().entry;
    entry.leaf = waiting;
    entry.wait.kind = _kind;
    entry.wait.condition = std::move(_condition);
    entry.waitFrame = Time::FrameCount();
    entry.scheduler->Enqueue(entry);
}

ConditionAwaiter WaitFor(const RoutineHandle& routine) {
    return WaitUntil([routine] { return !routine.IsRunning(); });
}

}  // namespace Engine
