// What the runner's foot ray found last: whether it hit usable road, where, and which road part.
#pragma once

#include "platform/core/Object.h"
#include "platform/math/Vector.h"
#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Players {

// Reused for every ray: a failed ray resets hit only and leaves the rest as it was.
class FootRaycastResult {
  public:
    bool hit = false;
    float distance = 0.f;
    Engine::Vector3 normal{0.f};
    Engine::Vector3 hitPos{0.f};
    Engine::Handle<Stages::RoadParts> currentRoad;
};

}  // namespace Assets::MainGame::InGame::Players
