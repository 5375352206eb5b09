// The field objects as the autoplay bot sees them.
#include "app/autoplay/RoadView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "stage_construction/road/RoadParts.h"

namespace App {

using Assets::MainGame::InGame::FieldObjects::FieldObjectMarker;
using Assets::MainGame::InGame::Stages::RoadParts;
using Assets::MainGame::InGame::Stages::RoadPath;
using Engine::Vector3;

float RoadView::OffsetFrom(const RoadPath& path, const Vector3& point) {
    Vector3 centre = path.Start();
    // The start point is the first candidate, then the samples at 1/64, 2/64 and so on up to 1.
    // The result is the nearest sample, not the exact nearest point, and a tie keeps the earlier
    // one.
    for (int step = 1; step <= ROAD_SAMPLES; ++step) {
        const Vector3 sample = path.PointAt(static_cast<float>(step) / ROAD_SAMPLES);
        if (glm::distance(sample, point) < glm::distance(centre, point)) centre = sample;
    }
    // Turning the x axis by the road's rotation gives its right side at that spot. The dot product
    // drops any distance along the road: 2 right and 0.3 ahead gives 2, and a point on the left
    // comes out negative.
    const Vector3 right = path.RotationAt(centre) * Vector3(1.f, 0.f, 0.f);
    return glm::dot(point - centre, right);
}

float RoadView::HalfWidthAlong(const Vector3& extents, const Vector3& right) {
    // Projects an axis-aligned box onto the right axis, ignoring height. The absolute values stop
    // opposite signs from cancelling: extents 1 and 2 in x and z with right (0.6, 0, 0.8) give 0.6
    // + 1.6 = 2.2.
    return std::abs(right.x) * extents.x + std::abs(right.z) * extents.z;
}

Vector3 RoadView::Extents(const Engine::GameObject& object) {
    Vector3 extents{0.f};
    // Takes the largest half size on each axis separately: (1, 2, 0.5) and (3, 1, 0.2) give (3, 2,
    // 0.5). An object without colliders keeps zero.
    for (const Engine::Collider* collider : object.GetComponentsInChildren<Engine::Collider>())
        extents = glm::max(extents, collider->Bounds().Extents());
    return extents;
}

void RoadView::Forget() {
    _gathered = false;
    // Gather only appends, so entries left here would be listed again beside the next run's.
    _tracked.clear();
}

void RoadView::Gather() {
    // Set before the search, so a stage with no objects is not searched again on each look.
    _gathered = true;
    for (FieldObjectMarker* marker : Engine::GameObject::FindObjectsOfType<FieldObjectMarker>()) {
        const Engine::GameObject& object = marker->GetGameObject();
        Tracked tracked;
        tracked.marker = marker;
        tracked.extents = Extents(object);
        // Only the part's paths are read: its runner queries settle a fork's branch.
        if (const auto* part = object.GetComponentInParent<RoadParts>()) {
            const Vector3 position = object.GetTransform().Position();
            int branch = 0;
            // Finds the branch whose path lies nearest the object, starting from branch 0. The
            // strict comparison keeps the lower index on a tie.
            for (int other = 1; other < part->BranchCount(); ++other) {
                if (part->Path(other).DistanceTo(position) < part->Path(branch).DistanceTo(position))
                    branch = other;
            }
            tracked.onRoad = true;
            tracked.side = OffsetFrom(part->Path(branch), position);
        }
        _tracked.push_back(tracked);
    }
}

std::vector<SeenObject> RoadView::Seen(const Vector3& origin, const Vector3& forward, const Vector3& right,
                                       float runnerHalf) {
    if (!_gathered) Gather();
    std::vector<SeenObject> seen;
    for (const Tracked& tracked : _tracked) {
        const FieldObjectMarker* marker = tracked.marker.Get();
        // The handle gives null once its object is gone. The entry stays in the list and is
        // skipped.
        if (marker == nullptr) continue;
        const Vector3 to = marker->GetGameObject().GetTransform().Position() - origin;
        SeenObject item;
        item.kind = marker->GetKind();
        item.ahead = glm::dot(to, forward);
        item.side = tracked.onRoad ? tracked.side : glm::dot(to, right);
        item.gateType = marker->GetGateType();
        item.value = marker->BuffValue();
        const float margin = item.kind == SeenObject::Kind::GATE ? GATE_MARGIN : HAZARD_MARGIN;
        // With an object half width of 1 and a runner half width of 0.5, a hazard reaches 1.65 and
        // a gate 1.4. Hazards are thus widened and gates narrowed.
        item.reach = HalfWidthAlong(tracked.extents, right) + runnerHalf + margin;
        seen.push_back(item);
    }
    return seen;
}

}  // namespace App
