// The goal area.
#include "stage_construction/stages/Goal.h"

#include <stdexcept>

#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

// Keeps the parts in driving order for AlignRoadParts and Routes, replacing an earlier list.
void Goal::SetParts(Engine::GameObject* partsParent, const std::vector<RoadParts*>& parts) {
    _partsParent = partsParent;
    _roadParts.assign(parts.begin(), parts.end());
}

void Goal::SetPoints(Engine::GameObject* beginPoint, Engine::GameObject* endPoint) {
    _beginPoint = beginPoint;
    _endPoint = endPoint;
}

// The accessors share this check, so a missing marker throws with the area's name and what it
// lacks, such as "lacks its end point", instead of being dereferenced.
Engine::Transform& Goal::Marker(const Engine::Handle<Engine::GameObject>& marker, const char* what) const {
    if (!marker) throw std::logic_error("goal area '" + GetGameObject().Name() + "' lacks its " + what);
    return marker->GetTransform();
}

Engine::Vector3 Goal::GetEndPos() const {
    // The end is taken from the marker and not from the last road part, so the two have to be kept
    // in agreement when the parts change.
    return Marker(_endPoint, "end point").Position();
}

Engine::Quaternion Goal::GetEndRotation() const {
    return Marker(_endPoint, "end point").Rotation();
}

Engine::Transform& Goal::TowerPos() const {
    return Marker(_towerPos, "tower position");
}

Engine::Transform& Goal::GoalLine() const {
    return Marker(_goalLine, "goal line");
}

void Goal::Init() {
    if (!_navMeshSurface)
        throw std::logic_error("goal area '" + GetGameObject().Name() + "' lacks its navigation surface");
    // AlignRoadParts does not call this, so place the parts first and run Init again if they move.
    _navMeshSurface->BuildNavMesh();
}

void Goal::AlignRoadParts() {
    if (_roadParts.empty()) return;
    const Engine::Transform& origin = GetTransform();
    // The first part starts at the area's own pose and the rest follow one another from there.
    ChainParts(_roadParts, origin.Position(), origin.Rotation());
}

std::vector<RoadRoute> Goal::Routes() const {
    RoadRoute route;
    AddToRoute(route, _roadParts);
    // The goal area has no fork, so there is a single way through it.
    return {route};
}

void Goal::RemapReferences(const Engine::CloneMap& map) {
    _partsParent.Remap(map);
    Remap(_roadParts, map);
    _beginPoint.Remap(map);
    _endPoint.Remap(map);
    _navMeshSurface.Remap(map);
    _towerPos.Remap(map);
    _goalLine.Remap(map);
    _enemy.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Stages
