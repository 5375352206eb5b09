// Runs started routines and ends them with their owners.
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Engine {

RoutineEntry::~RoutineEntry() {
    // End clears root once it has destroyed the frame, so this acts on an entry that never went
    // through End, such as a member routine refused in StartFrame.
    if (root) root.destroy();
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineScheduler& RoutineScheduler::Current() {
    return Runtime::Current().Routines();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) throw std::invalid_argument("cannot start an empty routine");
    auto frame = routine.Release();
    return StartFrame(frame, frame.promise(), owner);
}

RoutineHandle RoutineScheduler::StartFrame(std::coroutine_handle<> frame, RoutinePromise& promise,
                                           Component* owner) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->root = frame;
    entry->rootPromise = &promise;
    promise.entry = entry.get();
    entry->leaf = frame;
    if (promise.isMember) {
        if (promise.bound.Get() == nullptr) {
            // A member routine of a component that is gone never runs.
            entry->state = RoutineState::Stopped;
            return RoutineHandle(entry);
        }
        entry->bound.push_back(promise.bound);
    }
    entry->owner = owner;
    entry->owned = owner != nullptr;
    entry->scheduler = this;
    if (owner != nullptr) ++owner->_routineCount;
    // Listed before the first resume, so StopAll and StopOwnedBy can already find the routine
    // while its body runs up to the first wait.
    _entries.push_back(entry);
    RoutineHandle handle(entry);
    Resume(*entry);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    if (auto entry = routine._entry.lock(); entry && entry->state == RoutineState::Running) {
        End(*entry, RoutineState::Stopped);
    }
}

void RoutineScheduler::StopOwnedBy(const Component& owner, bool alsoMemberRoutines) {
    // Indexed rather than iterated, because destroying a frame runs destructors that may start
    // routines and grow _entries. Without alsoMemberRoutines the walk ends as soon as the owner's
    // count reaches zero.
    for (std::size_t i = 0; i < _entries.size() && (alsoMemberRoutines || owner._routineCount > 0); ++i) {
        RoutineEntry& entry = *_entries[i];
        if (entry.state != RoutineState::Running) continue;
        const bool runsMember = alsoMemberRoutines && std::any_of(entry.bound.begin(), entry.bound.end(),
                                                                  [&](const Handle<Component>& bound) {
                                                                      return bound.Get() == &owner;
                                                                  });
        if (entry.owner.Get() == &owner || runsMember) End(entry, RoutineState::Stopped);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->state == RoutineState::Running) End(*_entries[i], RoutineState::Stopped);
    }
    // Inside a pass the lists stay as they are: their entries keep queued set, which stops Compact
    // from freeing them before a pass takes them out.
    if (_passDepth == 0) {
        for (auto* list : {&_frameWaits, &_endOfFrameWaits, &_physicsStepWaits}) {
            for (RoutineEntry* entry : *list) entry->queued = false;
            list->clear();
        }
    }
    Compact();
}

template <class Ready>
void RoutineScheduler::ResumeWhere(std::vector<RoutineEntry*>& waiting, Ready&& ready) {
    // A nested pass would swap its list with the _scratch that the outer loop is still walking.
    if (_passDepth > 0) throw std::logic_error("routine passes do not nest");
    ++_passDepth;
    // Routines that suspend during the pass land in the emptied list and wait for the next one.
    _scratch.swap(waiting);
    for (RoutineEntry* entry : _scratch) {
        if (entry->state != RoutineState::Running) {
            entry->queued = false;
            // End already asked for compaction, but a Compact run since then may have kept this
            // entry because it was queued, and reset the flag.
            _needsCompact = true;
            continue;
        }
        bool isReady = false;
        try {
            isReady = ready(*entry);
        } catch (...) {
            // A wait's condition belongs to its routine: failing, it ends that routine only.
            entry->queued = false;
            Fail(*entry, std::current_exception());
            continue;
        }
        if (isReady) {
            // Cleared before the resume because the body may wait again and set it through
            // Enqueue; clearing it afterwards would let Compact free an entry still in a list.
            entry->queued = false;
            Resume(*entry);
        } else {
            waiting.push_back(entry);
        }
    }
    _scratch.clear();
    // Compact returns at once while the depth is above zero, so the pass has to be closed first.
    --_passDepth;
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
    const std::int64_t frame = Time::FrameCount();
    const double gameTime = Time::GameTimePrecise();
    const double realTime = Time::RealTimePrecise();
    ResumeWhere(_frameWaits, [&](RoutineEntry& entry) {
        // A wait made in frame 10 is first looked at in frame 11, so even WaitSeconds(0) lasts a
        // frame.
        if (entry.waitFrame >= frame) return false;
        switch (entry.wait.kind) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::Seconds:
                return gameTime >= entry.wait.until;
            case WaitKind::RealSeconds:
                return realTime >= entry.wait.until;
            case WaitKind::Until:
                return entry.wait.condition();
            case WaitKind::While:
                return !entry.wait.condition();
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    ResumeWhere(_endOfFrameWaits, [](RoutineEntry&) { return true; });
}

void RoutineScheduler::ResumePhysicsStepWaits() {
    const std::int64_t step = Time::PhysicsStepCount();
    // A wait made when the count was 5 stays queued while it is 5 and resumes at 6.
    ResumeWhere(_physicsStepWaits, [step](RoutineEntry& entry) { return entry.waitPhysicsStep < step; });
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
        return entry->state == RoutineState::Running;
    }));
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    // While this is set, End leaves the frame alone and Compact keeps the entry, since a running
    // coroutine must not be destroyed.
    entry.resuming = true;
    entry.leaf.resume();
    entry.resuming = false;
    // A child that finishes passes control to its parent within the same resume, so only the root
    // being done means the whole routine has ended.
    if (entry.state == RoutineState::Stopped || entry.root.done()) [[unlikely]]
        AfterBodyStopped(entry);
}

void RoutineScheduler::AfterBodyStopped(RoutineEntry& entry) {
    if (entry.state == RoutineState::Stopped) {
        // Stopped from inside its own body: the frame could not be destroyed while it ran.
        entry.root.destroy();
        entry.root = {};
        return;
    }
    // Copied out of the promise, because End destroys the frame that holds it.
    if (auto error = entry.rootPromise->error) {
        Fail(entry, error);
    } else {
        End(entry, RoutineState::Succeeded);
    }
}

void RoutineScheduler::Fail(RoutineEntry& entry, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        Debug::LogError(std::string("Routine ended by an exception: ") + failure.what());
    } catch (...) {
        Debug::LogError("Routine ended by an unknown exception");
    }
    End(entry, RoutineState::Failed);
}

void RoutineScheduler::End(RoutineEntry& entry, RoutineState state) {
    // Set before the frame is destroyed: destructors in it may call Stop on this routine, which
    // then finds it no longer running and does not end it twice.
    entry.state = state;
    if (entry.owned) {
        if (Component* owner = entry.owner.Get()) --owner->_routineCount;
    }
    // A queued entry can outlive its routine's frame, so the condition and its captures are
    // released here.
    entry.wait.condition = nullptr;
    if (!entry.resuming && entry.root) {
        entry.root.destroy();
        entry.root = {};
    }
    _needsCompact = true;
}

void RoutineScheduler::Compact() {
    if (_passDepth > 0 || !_needsCompact) return;
    // An ended entry goes only once no resume is using it and no wait list holds its raw pointer.
    std::erase_if(_entries, [](const auto& entry) {
        return entry->state != RoutineState::Running && !entry->resuming && !entry->queued;
    });
    _needsCompact = false;
}

RoutineHandle StartRoutine(Routine routine) {
    return RoutineScheduler::Current().Start(std::move(routine), nullptr);
}

}  // namespace Engine
