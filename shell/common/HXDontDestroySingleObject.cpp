// One object per process.
#include "shell/common/HXDontDestroySingleObject.h"

#include "platform/core/Runtime.h"

// The first copy claims the static handle; one that wakes while it lives destroys its own object.
void HXDontDestroySingleObject::Awake() {
    if (_instance.Get() != nullptr && _instance.Get() != this) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    _instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
}
