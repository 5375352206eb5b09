// The driving surface of a road part as a triangle mesh in the part's own frame: a strip of the part's width
// along each of its branches, for its collider.
#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace Assets::MainGame::InGame::Stages {

class RoadParts;

class RoadSurface {
  public:
    // Arcs are cut into pieces turning at most this far.
    static constexpr float MAX_STEP_DEGREES = 5.f;

    // The strip's sides run along the runner's right axis at each point, so neighbouring parts, which share
    // their end markers, meet edge to edge. Triangles face the part's up axis.
    static RoadSurface Of(const RoadParts& part);

    const std::vector<Engine::Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

  private:
    std::vector<Engine::Vector3> _vertices;
    std::vector<int> _indices;
};

}  // namespace Assets::MainGame::InGame::Stages
