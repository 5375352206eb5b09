// Dresses a stage's road and land: red and white kerbs, centre-line dashes, grass with lighter and darker
// patches, and trees and bushes along the way, kept off every branch of the road.
#pragma once

#include "platform/core/GameObject.h"

namespace Assets::MainGame::Scene {

class SceneryDresser {
  public:
    static constexpr float KERB_WIDTH = 0.3f;
    static constexpr float KERB_HEIGHT = 0.06f;
    // The land lies this far under the road surface, so the two never fight for a pixel.
    static constexpr float GROUND_DROP = 0.1f;
    // How far the land reaches beyond the road on every side.
    static constexpr float GROUND_MARGIN = 70.f;
    // Trees and bushes keep this far from any road edge.
    static constexpr float CLEARANCE = 1.2f;

    // Adds the scenery under the stage root; the same stage is always dressed the same way.
    static void Dress(Engine::GameObject& stage);
};

}  // namespace Assets::MainGame::Scene
