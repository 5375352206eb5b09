// Base of the long-lived managers: the first instance wins and survives scene changes.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeState.h"
#include "toolkit/behaviour/ComponentBase.h"

namespace HXUL::Behaviour {

// class AdsManager : public SingletonComponent<AdsManager> { ... }. A manager with start-up work
// overrides Awake and either calls this Awake first or calls CheckInstance() itself, skipping its
// own start-up when that returns false.
template <class T>
class SingletonComponent : public ComponentBase {
  public:
    static T* Inst() { return Instance().Get(); }

    // False for a duplicate, which has destroyed itself (the component only, not its object).
    bool CheckInstance() {
        T* current = Instance().Get();
        if (current == this) return true;
        if (current != nullptr && !current->IsDestroying()) {
            Engine::Destroy(this);
            return false;
        }
        Instance() = static_cast<T*>(this);
        Engine::DontDestroyOnLoad(GetGameObject());
        return true;
    }

    // Waits until the instance exists.
    static Engine::Routine CheckInst() {
        co_await Engine::WaitUntil([] { return Inst() != nullptr; });
    }

  protected:
    SingletonComponent() = default;

    void OnDestroy() override {
        if (Instance().Get() == this) Instance() = nullptr;
    }
    void Awake() override { CheckInstance(); }

  private:
    // One instance per runtime: a new runtime starts without one.
    struct Registry {
        Engine::Handle<T> instance;
    };
    static Engine::Handle<T>& Instance() { return Engine::RuntimeState::Get<Registry>().instance; }
};

}  // namespace HXUL::Behaviour
