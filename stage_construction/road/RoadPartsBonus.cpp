// The bonus road's fork and merge.
#include "stage_construction/road/RoadPartsBonus.h"

#include <stdexcept>

namespace Assets::MainGame::InGame::Stages {

using Engine::Quaternion;
using Engine::Vector3;

// Settles on one of two ways through a split or a join at the first rotation query and keeps it in
// _select for the later queries. The rotation must therefore be asked before the centre, which
// throws otherwise. Markers turns the choice into the arc of branch 0 or the straight line of
// branch 1.
RoadPartsBonus::RoadPartsBonus(RoadType type) : Cloneable(type) {
    if (type != RoadType::FORK && type != RoadType::MERGE) {
        throw std::invalid_argument("a bonus part is of type FORK or MERGE");
    }
}

RoadParts::BranchMarkers RoadPartsBonus::Markers(int branch) const {
    const Engine::Transform& origin = GetTransform();
    const bool fork = Type() == RoadType::FORK;
    if (branch == 0) {
        return {fork ? &origin : &End(1), &Marker(_rightCenter, "right centre"), &End(0), &_circumcenter};
    }
    if (branch == 1) return {&origin, nullptr, fork ? &End(1) : &End(0), nullptr};
    throw std::out_of_range("a bonus part has branches 0 and 1");
}

void RoadPartsBonus::ComputeCircleCenters() {
    RoadParts::ComputeCircleCenters();
    // Branch 0 alone can go in here: Markers(1) has a null via, which CircleCenterOf would
    // dereference.
    _circumcenter = CircleCenterOf(Markers(0));
}

Quaternion RoadPartsBonus::GetPointRotation(const Vector3& pos, std::int32_t direction) {
    if (_select == -1) {
        if (Type() == RoadType::FORK) {
            if (direction != 0 && direction != 1) throw std::out_of_range("a fork's branch index is 0 or 1");
            // With _ignoreEnter set, direction 0 still yields 1. Clearing the flag after this
            // point changes nothing, because _select is already fixed.
            _select = _ignoreEnter ? 1 : direction;
        } else {
            _select = SideOfCenter(pos);
        }
    }
    return RotationOn(Markers(_select), pos);
}

Vector3 RoadPartsBonus::GetPointCenterPos(const Vector3& pos, std::int32_t) {
    if (_select == -1) throw std::logic_error("a bonus part is asked for its centre before its rotation");
    return CenterOn(Markers(_select), pos);
}

void RoadPartsBonus::RemapReferences(const Engine::CloneMap& map) {
    RoadParts::RemapReferences(map);
    _rightCenter.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Stages
