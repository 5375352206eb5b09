// The runner's ground probe: a ray down its up axis that finds the road part under the runner.
#pragma once

#include "platform/core/Component.h"
#include "stage_play/runner/FootRaycastResult.h"

namespace Assets::MainGame::InGame::Players {

class PlayerFoot : public Engine::Cloneable<PlayerFoot, Engine::Component> {
  public:
    // Surfaces tilted further than about 53 degrees from the foot's up axis are not followed.
    static constexpr float MIN_UP_DOT = 0.6f;

    // Called by the runner once per frame; the foot does nothing on its own.
    void Raycast();
    const FootRaycastResult& Result() const { return _result; }

  private:
    FootRaycastResult _result;
};

}  // namespace Assets::MainGame::InGame::Players
