// Timed routines: lifetime of the coroutine frame, child routines and waits.
#include "platform/core/Routine.h"

#include "platform/core/Component.h"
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

RoutinePromise::~RoutinePromise() {
    // bound reads null for a routine that is no member and for a component already gone, so only a
    // live component's count goes down again.
    if (Component* component = bound.Get()) --component->_boundRoutines;
}

void RoutinePromise::Bind(Component& component) {
    ++component._boundRoutines;
}

std::coroutine_handle<> RoutinePromise::StartChild(RoutinePromise& child, std::coroutine_handle<> childFrame,
                                                   std::coroutine_handle<> self) noexcept {
    child.entry = entry;
    child.continuation = self;
    if (entry == nullptr) return childFrame;
    if (child.isMember) {
        if (child.bound.Get() == nullptr) {
            // Its component is gone: the member routine must not run, nor what awaits it.
            entry->scheduler->StopFromInside(*entry);
            return std::noop_coroutine();
        }
        // StopOwnedBy searches this list, so a dying component also ends a chain that merely
        // awaits one of its routines; Finish takes it off again.
        entry->bound.push_back(child.bound);
    }
    entry->leaf = childFrame;
    return childFrame;
}

std::coroutine_handle<> RoutinePromise::Finish() noexcept {
    if (entry != nullptr) {
        if (isMember && !entry->bound.empty()) entry->bound.pop_back();
        // The next wait or resume works from entry->leaf, so it must move back to the parent,
        // whose frame runs next.
        if (continuation) entry->leaf = continuation;
    }
    return continuation ? continuation : std::noop_coroutine();
}

void Routine::await_resume() const {
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

bool RoutineHandle::IsRunning() const {
    auto entry = _entry.lock();
    return entry && entry->state == RoutineState::Running;
}

void ConditionAwaiter::Suspend(RoutinePromise& promise, std::coroutine_handle<> waiting) {
    RoutineEntry& entry = *promise.entry;
    entry.leaf = waiting;
    entry.wait.kind = _kind;
    // await_ready was the last use of the awaiter's own condition, so it can be moved; the
    // scheduler calls it from the entry in later frames.
    entry.wait.condition = std::move(_condition);
    entry.waitFrame = Time::FrameCount();
    entry.scheduler->Enqueue(entry);
}

ConditionAwaiter WaitFor(const RoutineHandle& routine) {
    // The captured handle holds the entry weakly, so waiting does not keep it alive; an expired or
    // empty handle counts as ended.
    return WaitUntil([routine] { return !routine.IsRunning(); });
}

}  // namespace Engine
