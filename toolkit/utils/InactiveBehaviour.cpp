// Deactivates its object when created, unless it was placed for the scene that is active.
#include "toolkit/utils/InactiveBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace Torvane::TVUL::Utils {

void InactiveBehaviour::Awake() {
    const bool placedForThisScene =
        !_currentSceneName.empty() && _currentSceneName == Engine::SceneManager::Get().ActiveScene().Name();
    if (!placedForThisScene) GetGameObject().SetActive(false);
}

}  // namespace Torvane::TVUL::Utils
