// A fork or merge part with two arcs.
#include "stage_construction/road/RoadPartsFork.h"

#include <stdexcept>

#include "platform/core/Runtime.h"

namespace Assets::MainGame::InGame::Stages {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Leads the runner along one of two arcs, chosen at the first rotation query: by the given
// direction in a fork, by the point's side of the centre marker in a merge. The choice stays in
// _select, and the centre query throws until it is made. Markers maps it to the arc's markers and
// to the circle centre that ComputeCircleCenters stored at Start.
void CheckDirection(std::int32_t direction) {
    if (direction != 0 && direction != 1) throw std::out_of_range("a fork's branch index is 0 or 1");
}

}  // namespace

RoadPartsFork::RoadPartsFork(RoadType type) : Cloneable(type) {
    if (type != RoadType::FORK && type != RoadType::MERGE) {
        throw std::invalid_argument("a fork part is of type FORK or MERGE");
    }
}

void RoadPartsFork::SetBranchCenters(Engine::GameObject* rightCenter, Engine::GameObject* leftCenter) {
    _rightCenter = rightCenter;
    _leftCenter = leftCenter;
}

void RoadPartsFork::SetSigns(Engine::GameObject* sign0, Engine::GameObject* sign1) {
    _sign = {sign0, sign1};
}

RoadParts::BranchMarkers RoadPartsFork::Markers(int branch) const {
    const Engine::Transform& origin = GetTransform();
    if (Type() == RoadType::FORK) {
        if (branch == 0) return {&origin, &Marker(_rightCenter, "right centre"), &End(0), &_circumcenters[0]};
        if (branch == 1) return {&origin, &Marker(_leftCenter, "left centre"), &End(1), &_circumcenters[1]};
    } else {
        // In a merge both branches finish at end 1. Branch 0 comes from end 0 past the left centre
        // and branch 1 from the origin past the right one, so the centres pair with the branches
        // the other way round than in a fork.
        if (branch == 0) return {&End(0), &Marker(_leftCenter, "left centre"), &End(1), &_circumcenters[0]};
        if (branch == 1) return {&origin, &Marker(_rightCenter, "right centre"), &End(1), &_circumcenters[1]};
    }
    throw std::out_of_range("a fork part has branches 0 and 1");
}

void RoadPartsFork::ComputeCircleCenters() {
    RoadParts::ComputeCircleCenters();
    for (int branch = 0; branch < 2; ++branch) _circumcenters[branch] = CircleCenterOf(Markers(branch));
}

Quaternion RoadPartsFork::GetPointRotation(const Vector3& pos, std::int32_t direction) {
    if (_select == -1) {
        if (Type() == RoadType::FORK) {
            // This must come first: direction indexes _sign unchecked below, and a bad value has
            // to throw before _select is fixed.
            CheckDirection(direction);
            _select = direction;
            // The sign of the branch taken is removed and the other stays. Since _select is now
            // set, this runs once per part.
            Engine::Destroy(_sign[direction].Get());
        } else {
            _select = SideOfCenter(pos);
        }
    }
    return RotationOn(Markers(_select), pos);
}

Vector3 RoadPartsFork::GetPointCenterPos(const Vector3& pos, std::int32_t) {
    if (_select == -1) throw std::logic_error("a fork part is asked for its centre before its rotation");
    return CenterOn(Markers(_select), pos);
}

void RoadPartsFork::RemapReferences(const Engine::CloneMap& map) {
    RoadParts::RemapReferences(map);
    _rightCenter.Remap(map);
    _leftCenter.Remap(map);
    for (auto& sign : _sign) sign.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Stages
