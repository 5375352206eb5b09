// Base of the long-lived managers: the first instance wins and survives scene changes.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "toolkit/behaviour/ComponentBase.h"

namespace HXUL::Behaviour {

// class AdsManager : public SingletonComponent<AdsManager> { ... }. A manager with start-up work
// overrides Awake and either calls this Awake first or calls CheckInstance() itself, skipping its
// own start-up when that returns false.
template <class T>
class SingletonComponent : public ComponentBase {
  public:
    static T* Inst() { return _inst.Get(); }

    // False for a duplicate, which has destroyed itself (the component only, not its object).
    bool CheckInstance() {
        T* current = _inst.Get();
        if (current == this) return true;
        if (current != nullptr && !current->IsDestroying()) {
            Engine::Destroy(this);
            return false;
        }
        _inst = static_cast<T*>(this);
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
        if (_inst.Get() == this) _inst = nullptr;
    }
    void Awake() override { CheckInstance(); }

  private:
    static inline Engine::Handle<T> _inst;
};

}  // namespace HXUL::Behaviour
