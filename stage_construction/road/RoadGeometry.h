// The road's small geometric formulas: the distance ratio along a path and vector interpolation along an arc.
#pragma once

#include "platform/math/Vector.h"

namespace Assets::MainGame::InGame::Stages {

class RoadGeometry {
  public:
    // |p - start| / (|p - start| + |end - p|): 0 at the start, 1 at the end, no projection onto the path.
    static float DistanceRatio(const Engine::Vector3& p, const Engine::Vector3& start,
                               const Engine::Vector3& end);
    // Turns a toward b by the fraction t (clamped to 0..1) of the angle between them, blending the lengths.
    static Engine::Vector3 SlerpVector(const Engine::Vector3& a, const Engine::Vector3& b, float t);
};

}  // namespace Assets::MainGame::InGame::Stages
