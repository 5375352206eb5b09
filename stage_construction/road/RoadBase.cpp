// Chaining and route helpers shared by the road pieces.
#include "stage_construction/road/RoadBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

// Gives the road pieces their shared layout, route and cloning helpers. Parts are placed in list
// order, because each takes its placement from the end marker of the part before, which must
// already stand in its final place. Missing parts or end markers raise a logic_error instead of
// leaving a gap.
RoadParts* RoadBase::ChainParts(const PartList& parts, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation) {
    RoadParts* previous = nullptr;
    for (const auto& handle : parts) {
        if (!handle) throw std::logic_error("a road piece lists a part that does not exist");
        RoadParts& part = *handle;
        if (previous == nullptr) {
            part.GetTransform().SetPositionAndRotation(position, rotation);
        } else {
            const Engine::Transform& end = previous->End(0);
            part.GetTransform().SetPositionAndRotation(end.Position(), end.Rotation());
        }
        previous = &part;
    }
    return previous;
}

// An empty list counts as present, since there is no handle in it to fail.
bool RoadBase::AllPresent(const PartList& parts) {
    return std::all_of(parts.begin(), parts.end(), [](const auto& part) { return static_cast<bool>(part); });
}

// Each part is added with branch 0, and a missing one throws through Require.
void RoadBase::AddToRoute(RoadRoute& route, const PartList& parts) const {
    for (const auto& part : parts) route.Add(Require(part, "listed part"), 0);
}

void RoadBase::Remap(PartList& parts, const Engine::CloneMap& map) {
    for (auto& part : parts) part.Remap(map);
}

void RoadBase::Remap(Points& points, const Engine::CloneMap& map) {
    for (auto& point : points) point.Remap(map);
}

// The size is tested before entry 1 is touched, so a short list and an empty handle lead to the
// same error, which names the piece.
const Engine::Transform& RoadBase::EndPoint(const Points& points) const {
    if (points.size() < 2 || !points[1]) {
        throw std::logic_error("road piece '" + GetGameObject().Name() +
                               "' has no end marker in its point list");
    }
    return points[1]->GetTransform();
}

}  // namespace Assets::MainGame::InGame::Stages
