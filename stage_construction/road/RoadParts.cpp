// A plain road part: straight, or an arc through its centre marker.
#include "stage_construction/road/RoadParts.h"

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "platform/math/Rotation.h"
#include "stage_construction/road/RoadGeometry.h"
#include "toolkit/util/Util.h"

namespace Assets::MainGame::InGame::Stages {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// Tells a runner at a world point which way to face and where the centre line is, by measuring how
// far the point has come between two markers and blending from one to the other. The queries get
// their start, via and end from the virtual Markers and then share RotationOn and CenterOn, so a
// derived part can reuse both with markers of its own. A curve's queries read the circle centre
// stored at Start, while Path works it out anew and needs no Start.
void RoadParts::SetEnd(const std::vector<GameObject*>& ends) {
    _end.assign(ends.begin(), ends.end());
}

Transform& RoadParts::End(int index) const {
    if (index < 0 || index >= EndCount()) {
        throw std::out_of_range("road part '" + GetGameObject().Name() + "' has no end marker " +
                                std::to_string(index));
    }
    return Marker(_end[index], "end");
}

Transform* RoadParts::Center() const {
    GameObject* center = _center.Get();
    return center != nullptr ? &center->GetTransform() : nullptr;
}

Transform& RoadParts::Marker(const Engine::Handle<GameObject>& marker, const char* name) const {
    GameObject* object = marker.Get();
    if (object == nullptr) {
        throw std::logic_error("road part '" + GetGameObject().Name() + "' lacks its " + name + " marker");
    }
    return object->GetTransform();
}

void RoadParts::ComputeCircleCenters() {
    Transform* center = Center();
    // Without these markers the stored centre stays at zero, which a straight part can live with
    // because its branch carries a null circle centre.
    if (center == nullptr || _end.empty() || !_end[0]) return;
    _circumcenter = Util::CalcCircumcenter(GetTransform().Position(), center->Position(), End(0).Position());
}

RoadParts::BranchMarkers RoadParts::Markers(int branch) const {
    if (branch != 0) throw std::out_of_range("a plain road part has only branch 0");
    // A curve without its centre marker throws here. Other types may pass a null via, since a null
    // circleCenter makes CenterOn and Path leave via alone.
    const bool curved = _type == RoadType::CURVE;
    return {&GetTransform(), curved ? &Marker(_center, "centre") : Center(), &End(0),
            curved ? &_circumcenter : nullptr};
}

Quaternion RoadParts::GetPointRotation(const Vector3& pos, std::int32_t) {
    return RotationOn(Markers(0), pos);
}

Vector3 RoadParts::GetPointCenterPos(const Vector3& pos, std::int32_t) {
    return CenterOn(Markers(0), pos);
}

Quaternion RoadParts::RotationOn(const BranchMarkers& branch, const Vector3& pos) {
    const float t = RoadGeometry::DistanceRatio(pos, branch.start->Position(), branch.end->Position());
    return Engine::Rotation::Slerp(branch.start->Rotation(), branch.end->Rotation(), t);
}

Vector3 RoadParts::CenterOn(const BranchMarkers& branch, const Vector3& pos) {
    const Vector3 start = branch.start->Position();
    const Vector3 end = branch.end->Position();
    const float t = RoadGeometry::DistanceRatio(pos, start, end);
    if (branch.circleCenter == nullptr) return start + (end - start) * t;
    const Vector3& center = *branch.circleCenter;
    // Both vectors have the circle's radius as their length, so turning one into the other keeps
    // the point on the arc, where a straight blend would cut across it.
    return center + RoadGeometry::SlerpVector(start - center, end - center, t);
}

Vector3 RoadParts::CircleCenterOf(const BranchMarkers& branch) {
    return Util::CalcCircumcenter(branch.start->Position(), branch.via->Position(), branch.end->Position());
}

std::int32_t RoadParts::SideOfCenter(const Vector3& pos) const {
    const Transform& center = Marker(_center, "centre");
    // The sides follow the marker's own rotation. For an unturned marker at x = 0, a point at x =
    // 1.5 gives 0 and one at x = -1.5 gives 1, as does a point exactly on the dividing line.
    return glm::dot(pos - center.Position(), center.Right()) > 0.f ? 0 : 1;
}

RoadPath RoadParts::Path(int branch) const {
    const BranchMarkers markers = Markers(branch);
    const Vector3 start = markers.start->Position();
    const Vector3 end = markers.end->Position();
    if (markers.circleCenter == nullptr) {
        return RoadPath::Straight(start, markers.start->Rotation(), end, markers.end->Rotation());
    }
    return RoadPath::Arc(start, markers.start->Rotation(), markers.via->Position(), end,
                         markers.end->Rotation());
}

void RoadParts::RemapReferences(const Engine::CloneMap& map) {
    for (auto& end : _end) end.Remap(map);
    _center.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Stages
