// Builds the runner by code: foot, model root, tower root, body trigger tagged "Player" and level effects.
#pragma once

#include "platform/core/Transform.h"
#include "stage_play/runner/Player.h"

namespace Assets::MainGame::Scene {

class RunnerBuilder {
  public:
    static constexpr Engine::Vector3 BODY_SIZE{0.6f, 1.6f, 0.6f};
    // The level label floats this far above the tower root, over the top floor.
    static constexpr float LABEL_HEIGHT = 0.6f;
    // The runner, and its foot with it, rides low, under the soldiers of the bottom floor, so that the
    // foot ray meets nothing but road.
    static constexpr float HEIGHT = 0.2f;
    // Where the runner starts: on the road's first part, HEIGHT above its surface.
    static constexpr Engine::Vector3 START{0.f, -0.5f + HEIGHT, 1.f};

    // floor is the template the tower's floors are copied from; it must outlive the runner.
    static InGame::Players::Player& Build(const InGame::Players::TowerFloor& floor);
};

}  // namespace Assets::MainGame::Scene
