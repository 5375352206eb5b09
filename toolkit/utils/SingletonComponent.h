// Base of scene components that exist once per scene and are found there on first use.
#pragma once

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeState.h"
#include "toolkit/utils/TypeName.h"

namespace Torvane::TVUL::Utils {

// class CommonDialog : public SingletonComponent<CommonDialog> { ... };
template <class T>
class SingletonComponent : public Engine::Component {
  public:
    // Searches the loaded scenes the first time; null, with an error line, when there is none.
    static T* Instance() {
        Engine::Handle<T>& found = Found();
        if (!found) {
            found = Engine::GameObject::FindObjectOfType<T>();
            if (!found) Engine::Debug::LogError(Toolkit::TypeName<T>() + " is nothing");
        }
        return found.Get();
    }

    // False for a duplicate, which has destroyed itself (the component only).
    bool CheckInstance() {
        if (Instance() == this) return true;
        Engine::Destroy(this);
        return false;
    }

  protected:
    void Awake() override { CheckInstance(); }
    void OnDestroy() override {
        if (Found() == static_cast<T*>(this)) Found() = nullptr;
    }

  private:
    // One instance per runtime: a new runtime starts without one.
    struct Registry {
        Engine::Handle<T> instance;
    };
    static Engine::Handle<T>& Found() { return Engine::RuntimeState::Get<Registry>().instance; }
};

}  // namespace Torvane::TVUL::Utils
