// One way through a road piece, part by part: lengths and centre-line poses by distance from its start.
#pragma once

#include <vector>

#include "stage_construction/road/RoadPath.h"

namespace Assets::MainGame::InGame::Stages {

class RoadParts;

class RoadRoute {
  public:
    struct Segment {
        const RoadParts* part;
        int branch;
        RoadPath path;
        float length;
    };
    // A centre-line point, the runner's orientation there, and the part it lies on.
    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        const RoadParts* part;
    };

    void Add(const RoadParts& part, int branch);
    const std::vector<Segment>& Segments() const { return _segments; }
    float Length() const { return _length; }
    // Throws std::out_of_range for a distance outside 0..Length().
    Pose PoseAt(float distance) const;

  private:
    std::vector<Segment> _segments;
    float _length = 0.f;
};

}  // namespace Assets::MainGame::InGame::Stages
