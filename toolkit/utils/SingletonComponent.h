// Base of scene components that exist once per scene and are found there on first use.
#pragma once

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "toolkit/utils/TypeName.h"

namespace Torvane::TVUL::Utils {

// class CommonDialog : public SingletonComponent<CommonDialog> { ... };
template <class T>
class SingletonComponent : public Engine::Component {
  public:
    // Searches the loaded scenes the first time; null, with an error line, when there is none.
    static T* Instance() {
        if (!_instance) {
            _instance = Engine::GameObject::FindObjectOfType<T>();
            if (!_instance) Engine::Debug::LogError(Toolkit::TypeName<T>() + " is nothing");
        }
        return _instance.Get();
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
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }

  private:
    static inline Engine::Handle<T> _instance;
};

}  // namespace Torvane::TVUL::Utils
