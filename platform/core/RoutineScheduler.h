// Runs started routines: resumes each when its wait is met, ends them with their owners.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace Engine {

class Component;

enum class RoutineState { Running, Succeeded, Failed, Stopped };

struct RoutineEntry {
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitRequest wait;
    std::int64_t waitFrame = 0;
    std::int64_t waitPhysicsStep = 0;
    Handle<Component> owner;
    RoutineScheduler* scheduler = nullptr;
    bool owned = false;
    bool resuming = false;
    // In one of the scheduler's wait lists; it stays allocated until taken out.
    bool queued = false;
    RoutineState state = RoutineState::Running;

    RoutineEntry() = default;
    RoutineEntry(const RoutineEntry&) = delete;
    RoutineEntry& operator=(const RoutineEntry&) = delete;
    ~RoutineEntry();
};

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    static RoutineScheduler& Current();

    // Runs the body up to its first wait before returning. owner may be null (fire-and-forget).
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& routine);
    void StopOwnedBy(const Component& owner);
    void StopAll();

    // Frame places: after the per-frame hooks; after the late hooks; after each physics step.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    void ResumePhysicsStepWaits();

    int RunningCount() const;
    // Called by a wait when its routine suspends.
    void Enqueue(RoutineEntry& entry) {
        entry.queued = true;
        switch (entry.wait.kind) {
            case WaitKind::EndOfFrame:
                _endOfFrameWaits.push_back(&entry);
                break;
            case WaitKind::PhysicsStep:
                _physicsStepWaits.push_back(&entry);
                break;
            default:
                _frameWaits.push_back(&entry);
                break;
        }
    }

  private:
    template <class Ready>
    void ResumeWhere(std::vector<RoutineEntry*>& waiting, Ready&& ready);
    void Resume(RoutineEntry& entry);
    void AfterBodyStopped(RoutineEntry& entry);
    // Logs the failure and ends the routine.
    void Fail(RoutineEntry& entry, const std::exception_ptr& error);
    void End(RoutineEntry& entry, RoutineState state);
    void Compact();

    std::vector<std::shared_ptr<RoutineEntry>> _entries;
    // Suspended routines by the place in the frame where their wait is checked.
    std::vector<RoutineEntry*> _frameWaits;
    std::vector<RoutineEntry*> _endOfFrameWaits;
    std::vector<RoutineEntry*> _physicsStepWaits;
    std::vector<RoutineEntry*> _scratch;
    int _passDepth = 0;
    bool _needsCompact = false;
};

// Starts a routine that no component owns; it runs until it ends.
RoutineHandle StartRoutine(Routine routine);

// Inline so that a frame wait costs no call on the hot path of every routine.
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const {
    RoutineEntry& entry = *waiting.promise().entry;
    entry.leaf = waiting;
    entry.wait.kind = _kind;
    if (_kind == WaitKind::Seconds) {
        entry.wait.until = Time::GameTimePrecise() + _seconds;
    } else if (_kind == WaitKind::RealSeconds) {
        entry.wait.until = Time::RealTimePrecise() + _seconds;
    }
    entry.waitFrame = Time::FrameCount();
    if (_kind == WaitKind::PhysicsStep) entry.waitPhysicsStep = Time::PhysicsStepCount();
    entry.scheduler->Enqueue(entry);
}

}  // namespace Engine
