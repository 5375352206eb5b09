// The floor template new floors are copied from: a trigger tagged "Floor", a kinematic body and four models
// in rank order, each with its soldiers.
#pragma once

#include <array>
#include <memory>

#include "platform/core/GameObject.h"
#include "stage_play/settings/TowerSettings.h"

namespace Assets::MainGame::Scene {

class FloorTemplate {
  public:
    static constexpr Engine::Vector3 SIZE{1.2f, 1.f, 1.2f};
    // The collider is the storey's floor slab, under its soldiers, so that their limp-body triggers overlap
    // nothing while they ride.
    static constexpr float SLAB = 0.25f;
    // Each model carries a row of soldiers of its rank, standing on the storey.
    static constexpr int SOLDIERS_PER_FLOOR = 3;
    static constexpr float SOLDIER_SPACING = 0.35f;
    // Above the runner's foot (RunnerBuilder::HEIGHT), which must see the road past them.
    static constexpr float SOLDIER_FOOT = 0.3f;

    // The root carries the TowerFloor; its models are named "Model1" to "Model4".
    static std::unique_ptr<Engine::GameObject> Build();
};

}  // namespace Assets::MainGame::Scene
