// The runner's ground probe.
#include "stage_play/runner/PlayerFoot.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "stage_construction/field/ColliderInfo.h"

namespace Assets::MainGame::InGame::Players {

// Probes from the foot down its own up axis, so the ray tilts with the runner, and keeps only a
// road surface that is not too steep. A miss clears just the hit flag; the other fields keep the
// last road's values, so check hit before reading them.
void PlayerFoot::Raycast() {
    _result.hit = false;
    const Engine::Transform& foot = GetTransform();
    const Engine::Vector3 up = foot.Up();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(foot.Position(), up * -10.f, hit)) return;
    const auto* info = hit.collider->GetComponent<FieldObjects::ColliderInfo>();
    if (info == nullptr || info->Type != Stages::RoadParts::COLLIDER_TAG) return;
    // The negated comparison also turns away a dot product that is not a number.
    if (!(glm::dot(up, hit.normal) > MIN_UP_DOT)) return;
    _result.hit = true;
    _result.normal = hit.normal;
    _result.distance = hit.distance;
    _result.hitPos = hit.point;
    _result.currentRoad = info->RootObj ? info->RootObj->GetComponent<Stages::RoadParts>() : nullptr;
}

}  // namespace Assets::MainGame::InGame::Players
