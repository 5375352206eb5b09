// The runner seen from the camera behind it: a block figure at the foot of the tower, pushing it along
// at a run. It only shows; it has no collider and takes no part in the play.
#pragma once

#include "platform/core/Transform.h"

namespace Assets::MainGame::Scene {

class RunnerFigure {
  public:
    // Behind the tower's floors (half their depth and a little more), so the camera sees it push; about
    // as tall as a storey.
    static constexpr float BEHIND = 1.f;
    static constexpr float SCALE = 1.1f;

    // foot is where the road is in the parent's frame.
    static void Build(Engine::Transform& parent, const Engine::Vector3& foot);
};

}  // namespace Assets::MainGame::Scene
