// The runner's side of the goal game.
#include "stage_play/goal/GoalGame.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/physics/ForceMode.h"
#include "platform/tween/Tween.h"
#include "stage_play/runner/Player.h"

namespace Assets::MainGame::InGame::Goals {

using Soldiers::Soldier;

// Moves the tower's soldiers from their floors into the goal fight and topples the tower. Collect
// fills the lists that MakeSoldierDic creates, GatherSoldiers shrinks, moves and hides those
// soldiers, and LaunchSoldier takes them from the front of a list. Defeat frees the floor bodies
// and Kick pushes them away. The class keeps no state of its own: the lists belong to the caller
// and hold handles, which are checked before use.
GoalGame::SoldierDic GoalGame::MakeSoldierDic() {
    SoldierDic dic;
    for (int level = 1; level <= LEVEL_COUNT; ++level) dic[level];
    return dic;
}

// Appends behind what is already there, so calling it top floor first puts the top floor's
// soldiers at the front, where LaunchSoldier takes from. A rank without a list gets a new one
// through operator[].
void GoalGame::Collect(SoldierDic& dic, int rank, const std::vector<Soldier*>& soldiers) {
    SoldierList& list = dic[rank];
    for (Soldier* soldier : soldiers)
        if (soldier != nullptr) list.emplace_back(soldier);
}

// dic and the two transforms are read before the first wait. The callbacks reach the runner and
// the surface through handles, since either may be gone by the time a tween ends.
Engine::Routine GoalGame::GatherSoldiers(const SoldierDic& dic, Engine::Transform& runner,
                                         Engine::Transform& navMeshSurface) {
    std::vector<Engine::Sequence> sequences;
    Engine::Handle<Engine::GameObject> runnerObject = &runner.GetGameObject();
    Engine::Handle<Engine::GameObject> surfaceObject = &navMeshSurface.GetGameObject();
    for (const auto& [level, list] : dic) {
        for (const auto& handle : list) {
            Soldier* soldier = handle.Get();
            if (soldier == nullptr) continue;
            soldier->ChangeAnim(Soldier::AnimState::Run);
            Engine::Transform& transform = soldier->GetTransform();
            const Engine::Vector3 local = transform.LocalPosition();
            Engine::Sequence sequence = Engine::Tween::Sequence();
            sequence.Append(Engine::Tween::LocalMove(transform, {0.f, local.y, 0.f}, GATHER_SECONDS))
                .Join(Engine::Tween::Scale(transform, GATHER_SCALE, GATHER_SECONDS))
                .Join(Engine::Tween::LocalRotate(transform, Engine::Rotation::LookRotation(-local),
                                                 GATHER_TURN_SECONDS))
                .SetLink(soldier->GetGameObject())
                .OnComplete([handle, runnerObject, surfaceObject] {
                    Soldier* gathered = handle.Get();
                    if (gathered == nullptr || !runnerObject) return;
                    Engine::Transform& own = gathered->GetTransform();
                    // The soldier is placed at the runner's z before its agent is enabled, so the
                    // agent starts from there. Detaching it from its floor at the end keeps later
                    // movement of the tower from carrying it along.
                    own.SetPosition({0.f, 0.f, runnerObject->GetTransform().Position().z});
                    own.SetLocalScale(Engine::VECTOR3_ONE);
                    if (surfaceObject)
                        runnerObject->GetTransform().SetParent(&surfaceObject->GetTransform(), true);
                    if (gathered->Agent() != nullptr) gathered->Agent()->SetEnabled(true);
                    gathered->ChangeAnim(Soldier::AnimState::Idle);
                    gathered->GetGameObject().SetActive(false);
                    own.SetParent(nullptr, true);
                });
            sequences.push_back(sequence);
        }
    }
    co_await Engine::WaitSeconds(GATHER_SECONDS);
    // The tweens may finish in the tween step after this wait is over; every soldier must be hidden first.
    while (std::any_of(sequences.begin(), sequences.end(), [](const auto& s) { return s.IsActive(); }))
        co_await Engine::NextFrame();
}

// A list of five launches three and keeps two; an empty one launches nothing. The handles are
// copied out before the erase removes them from the list.
void GoalGame::LaunchSoldier(SoldierList& list, const Engine::Vector3& runnerPos) {
    const int count = std::min(LAUNCH_GROUP, static_cast<int>(list.size()));
    std::vector<Engine::Handle<Soldier>> launched(list.begin(), list.begin() + count);
    list.erase(list.begin(), list.begin() + count);
    for (int i = 0; i < count; ++i) {
        Soldier* soldier = launched[static_cast<std::size_t>(i)].Get();
        if (soldier == nullptr) continue;
        // Slots 0, 1 and 2 stand at -0.3, 0 and 0.3 to the right. A dead handle leaves its slot
        // empty, and the others keep their places.
        const Engine::Vector3 launchPos =
            runnerPos + Engine::VECTOR3_FORWARD * LAUNCH_LEAD +
            Engine::VECTOR3_RIGHT * (static_cast<float>(i - 1) * LAUNCH_SPACING);
        soldier->Launch(launchPos);
    }
}

void GoalGame::Defeat(const std::vector<FloorBody>& floors) {
    for (const FloorBody& floor : floors) {
        if (floor.rigidbody != nullptr) floor.rigidbody->SetKinematic(false);
        if (floor.collider != nullptr) floor.collider->SetTrigger(false);
    }
}

// With floorPos 2 units away along x and force 10, away / squared is 2 / 4, so the push is 5. A
// floor exactly at the origin gets none, which avoids dividing by zero.
Engine::Vector3 GoalGame::KickImpulse(const Engine::Vector3& origin, const Engine::Vector3& floorPos,
                                      float force) {
    const Engine::Vector3 away = floorPos - origin;
    const float squared = glm::dot(away, away);
    if (squared <= 0.f) return Engine::VECTOR3_ZERO;
    return away / squared * force;
}

// Kinematic bodies do not respond to impulses, so Defeat has to make the floors dynamic first.
void GoalGame::Kick(const std::vector<FloorBody>& floors, const Engine::Vector3& runnerPos,
                    const Engine::Vector3& position, float force) {
    if (floors.empty()) return;
    // Taking the lower of the two heights keeps the origin from standing above the top floor,
    // which would push that floor down.
    float height = position.y;
    if (floors.front().rigidbody != nullptr)
        height = std::min(height, floors.front().rigidbody->GetTransform().Position().y);
    const Engine::Vector3 origin{runnerPos.x - 1.f, height, runnerPos.z};
    for (const FloorBody& floor : floors) {
        if (floor.rigidbody == nullptr) continue;
        floor.rigidbody->AddForce(KickImpulse(origin, floor.rigidbody->GetTransform().Position(), force),
                                  Engine::ForceMode::Impulse);
    }
}

std::vector<GoalGame::FloorBody> GoalGame::FloorBodies(const Players::Player& player) {
    std::vector<FloorBody> bodies;
    for (const auto& floor : player.FloorList())
        if (floor) bodies.push_back({floor->Rigidbody(), floor->Collider()});
    return bodies;
}

void GoalGame::Defeat(const Players::Player& player) {
    Defeat(FloorBodies(player));
}

void GoalGame::Kick(const Players::Player& player, const Engine::Vector3& position, float force) {
    Kick(FloorBodies(player), player.GetTransform().Position(), position, force);
}

}  // namespace Assets::MainGame::InGame::Goals
