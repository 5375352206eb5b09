// The frame loop: runs one frame at a time in the engine's fixed order, owns scenes, routines, services.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Object.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/RuntimeService.h"
#include "platform/core/RuntimeState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/ServiceSlot.h"

namespace Engine {

class Component;
class GameObject;

class Runtime {
  public:
    // Becomes the current runtime; only one lives at a time.
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists() { return _current != nullptr; }

    // One whole frame advancing the clocks by frameTime of real time. Without draw the services do not
    // draw it: a window that runs several fixed steps in one of its frames shows only the last.
    void Step(float frameTime, bool draw = true);
    void StepFrames(int frames, float frameTime);
    // Steps until the condition holds or maxFrames have run; whether it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, float frameTime);

    // True while the frame walks hooks, routines and services; scene changes then wait for LoadScene.
    bool IsWalkingFrame() const { return _walkingFrame; }
    // Whether this frame ends on a screen: work nobody sees (poses of culled animators) can be left out.
    bool IsShownFrame() const { return _shownFrame; }

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    RoutineScheduler& Routines() { return *_routines; }
    SceneManager& Scenes() { return *_scenes; }
    MainThreadQueue& Posted() { return *_posted; }
    ComponentRegistry& Registry() { return _registry; }

    // An engine service of this runtime, made on first use; from then on its frame hooks run at its
    // slot in the written order (ServiceSlot.h).
    template <class S>
    S& Service() {
        auto found = _services.find(typeid(S));
        if (found != _services.end()) return static_cast<S&>(*found->second);
        return static_cast<S&>(AddService(typeid(S), SlotOf<S>(), std::make_unique<S>()));
    }
    template <class S>
    S* FindService() const {
        auto found = _services.find(typeid(S));
        return found != _services.end() ? static_cast<S*>(found->second.get()) : nullptr;
    }
    // The services made so far, in the order their hooks run.
    std::vector<const RuntimeService*> Services() const;

    void Destroy(Object& object, float delay);
    void DestroyImmediate(Object& object);
    int LiveComponentCount() const;

  private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    struct DelayedDestroy {
        std::shared_ptr<ObjectToken> token;
        double time;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    // Keeps the hook lists' record of which components are live.
    void LiveChanged(const Component& component);
    void RunPhysicsSteps();
    void RunStarts();
    template <class S>
    static constexpr ServiceSlot SlotOf() {
        if constexpr (requires { S::SLOT; }) {
            return S::SLOT;
        } else {
            return ServiceSlot::Game;
        }
    }
    RuntimeService& AddService(std::type_index type, ServiceSlot slot,
                               std::unique_ptr<RuntimeService> service);
    void DestroyServices();
    template <class Call>
    void ForEachService(const char* hook, Call&& call);
    template <class Call>
    void RunHook(ComponentList& list, std::uint8_t unusedBit, const char* hook, Call&& call);
    void RunPendingDestroys();
    void DestroyNow(Object& object);
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void CompactLists();

    static inline Runtime* _current = nullptr;

    // First member, so it outlives everything that may read it while the runtime goes down.
    RuntimeState _state;
    // Before the scenes, so their components can still leave it as they die.
    ComponentRegistry _registry;

    ComponentList _all{ComponentList::ALL};
    ComponentList _updates{ComponentList::UPDATE};
    ComponentList _lateUpdates{ComponentList::LATE_UPDATE};
    ComponentList _fixedUpdates{ComponentList::FIXED_UPDATE};
    std::vector<Handle<Component>> _pendingStart;
    // Set when a component joins the line for its first frame or one in it becomes live.
    bool _startsDue = false;
    double _physicsAccumulator = 0.0;
    std::vector<std::shared_ptr<ObjectToken>> _pendingDestroy;
    std::vector<DelayedDestroy> _delayedDestroy;
    bool _quitRequested = false;
    bool _quitSent = false;
    bool _walkingFrame = false;
    bool _shownFrame = false;
    struct PlacedService {
        ServiceSlot slot;
        RuntimeService* service;
    };
    // By slot, then by the order they were made in.
    std::vector<PlacedService> _ordered;
    std::unordered_map<std::type_index, std::unique_ptr<RuntimeService>> _services;
    std::unique_ptr<MainThreadQueue> _posted;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;
};

// Destruction at the end of the frame (after delay seconds of game time); DestroyImmediate now.
void Destroy(Object* object, float delay = 0.f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject& object);

}  // namespace Engine
