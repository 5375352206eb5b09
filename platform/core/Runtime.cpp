// The frame loop and object destruction.
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace Engine {

Runtime::Runtime() {
    if (_current != nullptr) throw std::logic_error("a runtime already exists");
    _current = this;
    RuntimeState::MakeCurrent(&_state);
    _posted = std::make_unique<MainThreadQueue>();
    _routines = std::make_unique<RoutineScheduler>();
    _scenes = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
    // Background results that arrive from here on are dropped.
    _posted.reset();
    _routines->StopAll();
    _scenes->UnloadAll();
    _routines->StopAll();
    _scenes.reset();
    DestroyServices();
    _routines.reset();
    RuntimeState::MakeCurrent(nullptr);
    _current = nullptr;
}

Runtime& Runtime::Current() {
    if (_current == nullptr) throw std::logic_error("no runtime is running");
    return *_current;
}

void Runtime::Step(float frameTime, bool draw) {
    Time::BeginFrame(frameTime);
    _shownFrame = draw && std::any_of(_ordered.begin(), _ordered.end(), [](const PlacedService& placed) {
                      return placed.service->ShowsScene();
                  });
    struct WalkScope {
        bool& walking;
        explicit WalkScope(bool& flag) : walking(flag) { walking = true; }
        ~WalkScope() { walking = false; }
    };
    std::optional<WalkScope> walk(std::in_place, _walkingFrame);
    // 1. Input is read.
    ForEachService("ReadInput", [](RuntimeService& service) { service.ReadInput(); });
    // Work handed over by other threads runs with the input, before any hook sees the frame.
    _posted->Drain();
    // 2. First-frame hooks of components that became live since the last frame.
    RunStarts();
    // 3. Zero or more fixed physics steps: hooks, world step with contacts, physics-step waits.
    RunPhysicsSteps();
    // 4. Per-frame hooks.
    RunHook(_updates, Component::HOOK_UPDATE, "Update", [](Component& c) { c.Update(); });
    // 5. Routines waiting for a frame, for seconds or for a condition resume.
    _routines->ResumeFrameWaits();
    // 6. Tweens, animators, agents and effects advance.
    ForEachService("Animate", [](RuntimeService& service) { service.Animate(Time::DeltaTime()); });
    // 7. Late per-frame hooks.
    RunHook(_lateUpdates, Component::HOOK_LATE_UPDATE, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    // 8. End-of-frame waits resume.
    _routines->ResumeEndOfFrameWaits();
    // 9. Pending destroys run, then queued scene loads.
    RunPendingDestroys();
    walk.reset();
    _scenes->RunQueuedLoads();
    CompactLists();
    // 10. The window build draws.
    if (draw) ForEachService("Draw", [](RuntimeService& service) { service.Draw(); });
}

void Runtime::StepFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) Step(frameTime);
}

bool Runtime::StepUntil(const std::function<bool()>& condition, int maxFrames, float frameTime) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(frameTime);
    }
    return condition();
}

template <class Call>
void Runtime::ForEachService(const char* hook, Call&& call) {
    for (std::size_t i = 0; i < _ordered.size(); ++i) {
        RuntimeService& service = *_ordered[i].service;
        HookGuard::Invoke(service, hook, [&] { call(service); });
        // A hook may make a service, which lands at its slot: find this one again. One made ahead
        // of it runs from the next frame on.
        if (_ordered[i].service != &service) {
            while (_ordered[i].service != &service) ++i;
        }
    }
}

RuntimeService& Runtime::AddService(std::type_index type, ServiceSlot slot,
                                    std::unique_ptr<RuntimeService> service) {
    RuntimeService& added = *service;
    // Its constructor may have made this same service through another; the first one made stays.
    if (auto [at, inserted] = _services.emplace(type, std::move(service)); !inserted) return *at->second;
    const auto place = std::upper_bound(
        _ordered.begin(), _ordered.end(), slot,
        [](ServiceSlot wanted, const PlacedService& placed) { return wanted < placed.slot; });
    _ordered.insert(place, {slot, &added});
    return added;
}

void Runtime::DestroyServices() {
    // In reverse of the written order, so a service's destructor still finds the ones it stands on.
    while (!_ordered.empty()) {
        RuntimeService* last = _ordered.back().service;
        _ordered.pop_back();
        for (auto at = _services.begin(); at != _services.end(); ++at) {
            if (at->second.get() == last) {
                std::unique_ptr<RuntimeService> dying = std::move(at->second);
                _services.erase(at);
                dying.reset();
                break;
            }
        }
    }
}

std::vector<const RuntimeService*> Runtime::Services() const {
    std::vector<const RuntimeService*> services;
    services.reserve(_ordered.size());
    for (const PlacedService& placed : _ordered) services.push_back(placed.service);
    return services;
}

template <class Call>
void Runtime::RunHook(ComponentList& list, std::uint8_t unusedBit, const char* hook, Call&& call) {
    // Components registered during the walk wait for the next frame.
    const std::size_t count = list.Size();
    for (std::size_t i = list.NextLive(0); i < count; i = list.NextLive(i + 1)) {
        Component* component = list.At(i);
        if ((component->_unusedHooks & unusedBit) != 0) {
            list.Remove(*component);
        } else if (component->_started) {
            HookGuard::Invoke(*component, hook, [&] { call(*component); });
        }
    }
}

void Runtime::RunPhysicsSteps() {
    // The clock reads the fixed step only while a step runs, whatever a hook does.
    struct PhysicsStepScope {
        PhysicsStepScope() { Time::State().inPhysicsStep = true; }
        ~PhysicsStepScope() { Time::State().inPhysicsStep = false; }
        PhysicsStepScope(const PhysicsStepScope&) = delete;
        PhysicsStepScope& operator=(const PhysicsStepScope&) = delete;
    };
    _physicsAccumulator += Time::State().deltaTime;
    // A little slack so 0.02 s frames step exactly once despite rounding.
    constexpr double SLACK = 1e-7;
    // Each step is FIXED_DELTA_TIME of game time, so a slowed game steps less often.
    while (_physicsAccumulator + SLACK >= Time::FIXED_DELTA_TIME && Time::State().timeScale > 0.f) {
        _physicsAccumulator -= Time::FIXED_DELTA_TIME;
        {
            PhysicsStepScope inStep;
            RunHook(_fixedUpdates, Component::HOOK_FIXED_UPDATE, "FixedUpdate",
                    [](Component& c) { c.FixedUpdate(); });
            ForEachService("PhysicsStep",
                           [](RuntimeService& service) { service.PhysicsStep(Time::FIXED_DELTA_TIME); });
        }
        ++Time::State().physicsStepCount;
        _routines->ResumePhysicsStepWaits();
    }
}

void Runtime::RunStarts() {
    // Components that wait for their first frame while disabled would only be put back in line.
    if (!_startsDue) return;
    _startsDue = false;
    std::vector<Handle<Component>> pending;
    pending.swap(_pendingStart);
    for (auto& handle : pending) {
        Component* component = handle.Get();
        if (component == nullptr || component->_started) continue;
        if (!component->_live) {
            // Started when it first becomes enabled and active.
            _pendingStart.push_back(handle);
            continue;
        }
        component->_started = true;
        HookGuard::Invoke(*component, "Start", [&] { component->Start(); });
    }
}

void Runtime::SendApplicationPause(bool paused) {
    const std::size_t count = _all.Size();
    for (std::size_t i = _all.NextLive(0); i < count; i = _all.NextLive(i + 1)) {
        Component* component = _all.At(i);
        HookGuard::Invoke(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
}

void Runtime::SendApplicationQuit() {
    if (_quitSent) return;
    _quitSent = true;
    const std::size_t count = _all.Size();
    for (std::size_t i = _all.NextLive(0); i < count; i = _all.NextLive(i + 1)) {
        Component* component = _all.At(i);
        HookGuard::Invoke(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
}

void Runtime::Register(Component& component) {
    for (ComponentList* list : {&_all, &_updates, &_lateUpdates, &_fixedUpdates}) list->Add(component);
    _pendingStart.emplace_back(&component);
    _startsDue = true;
}

void Runtime::LiveChanged(const Component& component) {
    for (ComponentList* list : {&_all, &_updates, &_lateUpdates, &_fixedUpdates})
        list->SetLive(component, component._live);
}

void Runtime::Unregister(Component& component) {
    for (ComponentList* list : {&_all, &_updates, &_lateUpdates, &_fixedUpdates}) list->Remove(component);
}

void Runtime::CompactLists() {
    for (ComponentList* list : {&_all, &_updates, &_lateUpdates, &_fixedUpdates}) list->Compact();
}

int Runtime::LiveComponentCount() const {
    return _all.Count();
}

void Runtime::Destroy(Object& object, float delay) {
    if (object._destroying) return;
    if (delay > 0.f) {
        _delayedDestroy.push_back({object.Token(), Time::GameTimePrecise() + delay});
        return;
    }
    object._destroying = true;
    _pendingDestroy.push_back(object.Token());
}

void Runtime::DestroyImmediate(Object& object) {
    object._destroying = true;
    DestroyNow(object);
}

void Runtime::RunPendingDestroys() {
    const double now = Time::GameTimePrecise();
    for (std::size_t i = 0; i < _delayedDestroy.size();) {
        if (_delayedDestroy[i].time <= now) {
            if (Object* target = _delayedDestroy[i].token->target) Destroy(*target, 0.f);
            _delayedDestroy[i] = std::move(_delayedDestroy.back());
            _delayedDestroy.pop_back();
        } else {
            ++i;
        }
    }
    // Destroy hooks may destroy more; those run in this same pass.
    for (std::size_t i = 0; i < _pendingDestroy.size(); ++i) {
        if (Object* target = _pendingDestroy[i]->target) DestroyNow(*target);
    }
    _pendingDestroy.clear();
}

void Runtime::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        TearDown(*gameObject);
        gameObject->DetachFromOwner();
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        TearDown(*component);
        component->GetGameObject().RemoveComponent(*component);
    }
}

void Runtime::TearDown(GameObject& object) {
    object._destroying = true;
    object._tornDown = true;
    // Hooks may add children or components to the dying object, or move some away: passes over
    // snapshots repeat until everything still here has been torn down.
    for (bool again = true; again;) {
        again = false;
        for (const Handle<GameObject>& handle : object.ChildSnapshot()) {
            GameObject* child = object.StillChild(handle);
            if (child == nullptr || child->_tornDown) continue;
            TearDown(*child);
            again = true;
        }
        for (const Handle<Component>& handle : object.ComponentSnapshot()) {
            Component* component = object.StillAttached(handle);
            if (component == nullptr || component->_tornDown) continue;
            TearDown(*component);
            again = true;
        }
    }
}

void Runtime::TearDown(Component& component) {
    component._destroying = true;
    component._tornDown = true;
    if (component._live) {
        component._live = false;
        LiveChanged(component);
        HookGuard::Invoke(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component._routineCount > 0 || component._boundRoutines > 0) _routines->StopOwnedBy(component, true);
    if (component._awake) {
        component._awake = false;
        HookGuard::Invoke(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    Unregister(component);
}

void Destroy(Object* object, float delay) {
    if (object != nullptr) Runtime::Current().Destroy(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (object != nullptr) Runtime::Current().DestroyImmediate(*object);
}

void DontDestroyOnLoad(GameObject& object) {
    Runtime::Current().Scenes().DontDestroyOnLoad(object);
}

}  // namespace Engine
