// The floor template new floors are copied from: a trigger tagged "Floor", a kinematic body and four models
// in rank order.
#pragma once

#include <array>
#include <memory>

#include "platform/core/GameObject.h"
#include "stage_play/settings/TowerSettings.h"

namespace Assets::MainGame::Scene {

class FloorTemplate {
  public:
    static constexpr Engine::Vector3 SIZE{1.2f, 1.f, 1.2f};

    // The root carries the TowerFloor; its models are named "Model1" to "Model4".
    static std::unique_ptr<Engine::GameObject> Build();
};

}  // namespace Assets::MainGame::Scene
