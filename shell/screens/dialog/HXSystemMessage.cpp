// A message that removes itself at the end of its animation.
#include "shell/screens/dialog/HXSystemMessage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace HXUL::Utils {

void HXSystemMessage::OnAnimationEnd() {
    Engine::Destroy(&GetGameObject());
}

}  // namespace HXUL::Utils
