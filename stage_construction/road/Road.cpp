// A plain road piece.
#include "stage_construction/road/Road.h"

#include "platform/core/GameObject.h"
#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

// Lays a single run of parts end to start and offers it as the piece's one route. The end
// placement is read from the end marker, not from the last part, so the two agree only if the
// markers are authored to match.
Engine::Vector3 Road::GetEndPos() const {
    return EndPoint(_pointList).Position();
}

Engine::Quaternion Road::GetEndRotation() const {
    return EndPoint(_pointList).Rotation();
}

void Road::AlignRoadParts() {
    if (_roadParts.empty()) return;
    RoadParts& first = *_roadParts.front();
    first.GetTransform().SetLocalPosition(Engine::VECTOR3_ZERO);
    first.GetTransform().SetLocalRotation(Engine::QUATERNION_IDENTITY);
    // Chaining works in world space, so the first part is reset locally before its world placement
    // is read here.
    ChainParts(_roadParts, first.GetTransform().Position(), first.GetTransform().Rotation());
    if (_pointList.empty() || !_pointList.front()) return;
    // With the start marker at local z 2, parts chained at z 0 and 10 end up at -2 and 8.
    const Engine::Vector3 shift = _pointList.front()->GetTransform().LocalPosition();
    for (const auto& part : _roadParts) {
        Engine::Transform& transform = part->GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() - shift);
    }
}

std::vector<RoadRoute> Road::Routes() const {
    RoadRoute route;
    AddToRoute(route, _roadParts);
    return {route};
}

void Road::RemapReferences(const Engine::CloneMap& map) {
    Remap(_roadParts, map);
    Remap(_pointList, map);
}

}  // namespace Assets::MainGame::InGame::Stages
