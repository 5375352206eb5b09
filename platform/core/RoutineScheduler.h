// Runs started routines: resumes each when its wait is met, ends them with their owners.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace Engine {

class Component;

enum class RoutineState { Running, Succeeded, Failed, Stopped };

struct RoutineEntry {
    std::coroutine_handle<> root;
    RoutinePromise* rootPromise = nullptr;
    std::coroutine_handle<> leaf;
    // Components whose member routines run in this one, outermost first; it ends when one dies.
    std::vector<Handle<Component>> bound;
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
    template <class T>
    TaskHandle<T> StartTask(Task<T> task, Component* owner) {
        if (!task.Valid()) throw std::invalid_argument("cannot start an empty task");
        auto handle = task.Release();
        auto value = handle.promise().value;
        return TaskHandle<T>(StartFrame(handle, handle.promise(), owner), std::move(value));
    }
    void Stop(const RoutineHandle& routine);
    // The routines it owns; when it is dying, also the ones running its member routines.
    void StopOwnedBy(const Component& owner, bool alsoMemberRoutines = false);
    // Ends the routine that is running now; its frame goes once it has suspended.
    void StopFromInside(RoutineEntry& entry) { End(entry, RoutineState::Stopped); }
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
    RoutineHandle StartFrame(std::coroutine_handle<> frame, RoutinePromise& promise, Component* owner);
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

// Starts a task that no component owns; its handle holds the value once it has returned.
template <class T>
TaskHandle<T> StartTask(Task<T> task) {
    return RoutineScheduler::Current().StartTask(std::move(task), nullptr);
}

// Inline so that a frame wait costs no call on the hot path of every routine.
void WaitAwaiter::Suspend(RoutinePromise& promise, std::coroutine_handle<> waiting) const {
    RoutineEntry& entry = *promise.entry;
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
