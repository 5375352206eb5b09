// One way through a road piece, part by part.
#include "stage_construction/road/RoadRoute.h"

#include <stdexcept>
#include <string>

#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

namespace {
// Lengths are summed in floats; a distance this close to an end still lies on the route.
constexpr float LENGTH_SLACK = 1e-3f;
}  // namespace

void RoadRoute::Add(const RoadParts& part, int branch) {
    const RoadPath path = part.Path(branch);
    const float length = path.Length();
    _segments.push_back({&part, branch, path, length});
    _length += length;
}

RoadRoute::Pose RoadRoute::PoseAt(float distance) const {
    if (_segments.empty() || distance < -LENGTH_SLACK || distance > _length + LENGTH_SLACK) {
        throw std::out_of_range("distance " + std::to_string(distance) + " lies outside the route's length " +
                                std::to_string(_length));
    }
    float left = distance;
    for (const Segment& segment : _segments) {
        if (left < segment.length || &segment == &_segments.back()) {
            const float fraction = segment.length > 0.f ? left / segment.length : 0.f;
            const Engine::Vector3 position = segment.path.PointAt(fraction);
            return {position, segment.path.RotationAt(position), segment.part};
        }
        left -= segment.length;
    }
    throw std::logic_error("unreachable: the last segment always answers");
}

}  // namespace Assets::MainGame::InGame::Stages
