// Destroys a target object, or its own object, a set time after its first frame.
#include "toolkit/utils/DestroyBehaviour.h"

#include "platform/core/Runtime.h"

namespace Torvane::TVUL::Utils {

void DestroyBehaviour::Start() {
    Engine::GameObject* target = _target ? _target.Get() : &GetGameObject();
    Engine::Destroy(target, _delay);
}

}  // namespace Torvane::TVUL::Utils
