// Base of the game's behaviours: lifecycle hooks called by the runtime in frame order, and routines.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
  public:
    Component() = default;
    // A copy belongs to no object until it is attached; its runtime state starts afresh.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in its hierarchy, and awake: the hooks run.
    bool IsActiveAndEnabled() const { return _live; }

    // Runs the routine at once up to its first wait; it ends early when this component is
    // destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    template <class T>
    TaskHandle<T> StartTask(Task<T> task) {
        RequireRoutineOwner();
        return RoutineScheduler::Current().StartTask(std::move(task), this);
    }
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // A deep copy for cloning templates; types that appear in templates make it with Cloneable.
    virtual std::unique_ptr<Component> Clone() const;
    // After a clone: point references to the template's objects at their clones.
    virtual void RemapReferences(const CloneMap&) {}

  protected:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;
    friend class ComponentList;
    friend class ComponentRegistry;
    friend struct RoutinePromise;

    // Once, when added to an active object in a scene, or when its object first becomes active.
    virtual void Awake() {}
    // Each time it becomes enabled and active, right after Awake the first time.
    virtual void OnEnable() {}
    // Each time it stops being enabled and active, and before OnDestroy.
    virtual void OnDisable() {}
    // Once, just before its first Update.
    virtual void Start() { _unusedHooks |= HOOK_START; }
    // Every frame, after the physics steps.
    virtual void Update() { _unusedHooks |= HOOK_UPDATE; }
    // Every frame, after routines and tweens have advanced.
    virtual void LateUpdate() { _unusedHooks |= HOOK_LATE_UPDATE; }
    // Every physics step, before the world steps.
    virtual void FixedUpdate() { _unusedHooks |= HOOK_FIXED_UPDATE; }
    // Once, when destroyed after having been awake.
    virtual void OnDestroy() {}
    // When the application goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool) {}
    // Once, when the application quits.
    virtual void OnApplicationQuit() {}
    // After a physics step, for each trigger contact of a collider of this object.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // After a physics step, when a solid contact begins.
    virtual void OnCollisionEnter(const Collision&) {}
    // When an animator beside it passes an event's time in its clip.
    virtual void OnAnimationEvent(const std::string&) {}

  public:
    // Hook entry points for engine services (physics, animation) that deliver contacts and events.
    void SendTriggerEnter(Collider& other) {
        if (_live) HookGuard::Invoke(*this, "OnTriggerEnter", [&] { OnTriggerEnter(other); });
    }
    void SendTriggerStay(Collider& other) {
        if (_live) HookGuard::Invoke(*this, "OnTriggerStay", [&] { OnTriggerStay(other); });
    }
    void SendTriggerExit(Collider& other) {
        if (_live) HookGuard::Invoke(*this, "OnTriggerExit", [&] { OnTriggerExit(other); });
    }
    void SendCollisionEnter(const Collision& collision) {
        if (_live) HookGuard::Invoke(*this, "OnCollisionEnter", [&] { OnCollisionEnter(collision); });
    }
    void SendAnimationEvent(const std::string& name) {
        if (_live) HookGuard::Invoke(*this, "OnAnimationEvent", [&] { OnAnimationEvent(name); });
    }

  private:
    static constexpr std::uint8_t HOOK_START = 1;
    static constexpr std::uint8_t HOOK_UPDATE = 2;
    static constexpr std::uint8_t HOOK_LATE_UPDATE = 4;
    static constexpr std::uint8_t HOOK_FIXED_UPDATE = 8;

    void RefreshLive();
    void RequireRoutineOwner() const;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _live = false;
    // Its type has its own trigger or collision hooks; set when it is added or copied.
    bool _takesContacts = false;
    // Hooks left at the base version mark themselves here so the runtime stops calling them.
    std::uint8_t _unusedHooks = 0;
    std::array<int, ComponentList::SLOT_COUNT> _listSlots{-1, -1, -1, -1};
    int _routineCount = 0;
    // Frames of its member routines, started or not; when it dies, the routines running them end.
    int _boundRoutines = 0;
    // When it was attached: the components of one object sort by it.
    std::uint64_t _attachOrder = 0;
    // In the registry of the scenes' components, and in which of its type lists.
    bool _registered = false;
    std::vector<std::uint32_t> _registryEntries;
};

// Gives a component type its Clone(): class Floor : public Cloneable<Floor, Component> { ... };
template <class Derived, class Base>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine
