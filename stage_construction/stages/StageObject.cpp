// The root of a stage.
#include "stage_construction/stages/StageObject.h"

#include <stdexcept>

#include "stage_construction/road/RoadBase.h"
#include "stage_construction/stages/Goal.h"

namespace Assets::MainGame::InGame::Stages {

// Lays a stage out as a chain in which each piece starts where the one before ends. Construct
// first aligns the parts inside the pieces and the goal area, then AlignRoads places the pieces in
// list order, reading an end point only after its piece has been placed. Init needs a goal area
// and throws without one, while the layout accepts a stage that has none.
void StageObject::AlignRoads() {
    if (_roads.empty()) return;
    RoadBase* previous = nullptr;
    for (const auto& handle : _roads) {
        if (!handle)
            throw std::logic_error("stage '" + GetGameObject().Name() + "' lists a missing road piece");
        Engine::Transform& piece = handle->GetTransform();
        if (previous == nullptr) {
            piece.SetLocalPosition({0.f, -0.5f, 0.f});
            piece.SetLocalRotation(Engine::QUATERNION_IDENTITY);
        } else {
            piece.SetPositionAndRotation(previous->GetEndPos(), previous->GetEndRotation());
        }
        previous = handle.Get();
    }
    // The early return for an empty list guarantees that previous is set here.
    if (_goal)
        _goal->GetTransform().SetPositionAndRotation(previous->GetEndPos(), previous->GetEndRotation());
}

void StageObject::Construct() {
    for (const auto& road : _roads) {
        if (road) road->AlignRoadParts();
    }
    if (_goal) _goal->AlignRoadParts();
    AlignRoads();
}

void StageObject::Init() {
    if (!_goal) throw std::logic_error("stage '" + GetGameObject().Name() + "' has no goal area");
    _goal->Init();
}

void StageObject::RemapReferences(const Engine::CloneMap& map) {
    for (auto& road : _roads) road.Remap(map);
    _goal.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Stages
