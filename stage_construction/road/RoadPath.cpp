// One way through a road part in world space.
#include "stage_construction/road/RoadPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/math/Rotation.h"
#include "stage_construction/road/RoadGeometry.h"
#include "toolkit/util/Util.h"

namespace Assets::MainGame::InGame::Stages {

using Engine::Quaternion;
using Engine::Vector3;

// Holds one branch's ends and rotations as plain values, so a path keeps its shape even if the
// markers it came from move later. Straight and Arc are the ways to make one; the arc flag then
// decides whether lengths, points and distances are measured along a line or around the circle
// centre.
RoadPath::RoadPath(const Vector3& start, const Quaternion& startRotation, const Vector3& end,
                   const Quaternion& endRotation)
    : _start(start), _end(end), _startRotation(startRotation), _endRotation(endRotation) {}

RoadPath RoadPath::Straight(const Vector3& start, const Quaternion& startRotation, const Vector3& end,
                            const Quaternion& endRotation) {
    return RoadPath(start, startRotation, end, endRotation);
}

RoadPath RoadPath::Arc(const Vector3& start, const Quaternion& startRotation, const Vector3& via,
                       const Vector3& end, const Quaternion& endRotation) {
    RoadPath path(start, startRotation, end, endRotation);
    path._arc = true;
    // The three points must not lie on one line, or no circle passes through them.
    path._circleCenter = Util::CalcCircumcenter(start, via, end);
    return path;
}

float RoadPath::ArcAngle() const {
    const Vector3 from = glm::normalize(_start - _circleCenter);
    const Vector3 to = glm::normalize(_end - _circleCenter);
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN. The result is
    // the shorter way round, at most half a turn.
    return std::acos(std::clamp(glm::dot(from, to), -1.f, 1.f));
}

float RoadPath::Length() const {
    if (!_arc) return glm::length(_end - _start);
    // Radius times angle in radians: a quarter circle of radius 10 is about 15.7 long.
    return glm::length(_start - _circleCenter) * ArcAngle();
}

Vector3 RoadPath::PointAt(float fraction) const {
    if (!_arc) return _start + (_end - _start) * std::clamp(fraction, 0.f, 1.f);
    // Equal radii make the vector interpolation uniform in angle, hence in length along the arc.
    return _circleCenter + RoadGeometry::SlerpVector(_start - _circleCenter, _end - _circleCenter, fraction);
}

Quaternion RoadPath::RotationAt(const Vector3& point) const {
    // Uses the same ratio and blend as RoadParts::RotationOn; change both together or layout and
    // runner will disagree.
    return Engine::Rotation::Slerp(_startRotation, _endRotation,
                                   RoadGeometry::DistanceRatio(point, _start, _end));
}

float RoadPath::DistanceTo(const Vector3& point) const {
    if (!_arc) {
        const Vector3 along = _end - _start;
        const float lengthSquared = glm::dot(along, along);
        // For a line from z = 0 to z = 10, the point (3, 0, 4) gives t = 0.4 and distance 3. The
        // point (3, 0, 14) is clamped to the end, at distance 5.
        const float t =
            lengthSquared > 0.f ? std::clamp(glm::dot(point - _start, along) / lengthSquared, 0.f, 1.f) : 0.f;
        return glm::length(point - (_start + along * t));
    }
    const Vector3 from = _start - _circleCenter;
    const Vector3 to = _end - _circleCenter;
    // Needs a sweep strictly between 0 and 180 degrees, since parallel vectors have no cross
    // product to normalize.
    const Vector3 normal = glm::normalize(glm::cross(from, to));
    const Vector3 offset = point - _circleCenter;
    const Vector3 inPlane = offset - normal * glm::dot(offset, normal);
    const float endDistance = std::min(glm::length(point - _start), glm::length(point - _end));
    // A point on the circle's axis has no direction in the plane, and the whole arc is equally far
    // from it.
    if (glm::length(inPlane) < 1e-6f) return endDistance;
    // Inside the arc's sector the nearest point lies on the circle; outside it, at an end.
    const Vector3 direction = glm::normalize(inPlane);
    const float fromAngle = std::acos(std::clamp(glm::dot(direction, glm::normalize(from)), -1.f, 1.f));
    const float toAngle = std::acos(std::clamp(glm::dot(direction, glm::normalize(to)), -1.f, 1.f));
    // On a 90 degree arc, a direction 30 degrees in gives 30 + 60 = 90, while one 30 degrees past
    // the end gives 120 + 30 = 150.
    if (std::abs(fromAngle + toAngle - ArcAngle()) > 1e-3f) return endDistance;
    // Measured from the point itself and not its projection, so height above the road's plane
    // counts.
    return glm::length(point - (_circleCenter + direction * glm::length(from)));
}

}  // namespace Assets::MainGame::InGame::Stages
