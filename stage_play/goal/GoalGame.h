// The runner's side of the goal game, for Player to call: collecting the soldiers at the goal line, gathering
// them when the fight starts, launching them three at a time, and the tower's defeat and kick.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "stage_play/soldier/Soldier.h"

namespace Assets::MainGame::InGame::Players {
class Player;
}

namespace Assets::MainGame::InGame::Goals {

class GoalGame {
  public:
    // Soldiers collected for the goal game, by level.
    using SoldierList = std::vector<Engine::Handle<Soldiers::Soldier>>;
    using SoldierDic = std::map<int, SoldierList>;
    // A floor as the defeat and the kick see it.
    struct FloorBody {
        Engine::Rigidbody* rigidbody = nullptr;
        Engine::Collider* collider = nullptr;
    };

    static constexpr int LEVEL_COUNT = 4;
    static constexpr int LAUNCH_GROUP = 3;
    static constexpr float LAUNCH_LEAD = 0.5f;
    static constexpr float LAUNCH_SPACING = 0.3f;
    static constexpr float GATHER_SECONDS = 0.2f;
    static constexpr float GATHER_TURN_SECONDS = 0.1f;
    static constexpr float GATHER_SCALE = 0.5f;

    // Empty lists under the levels 1 to 4.
    static SoldierDic MakeSoldierDic();
    // One floor at the goal line, top floor first: its soldiers join the list of its rank.
    static void Collect(SoldierDic& dic, int rank, const std::vector<Soldiers::Soldier*>& soldiers);
    // Player.BeginGoalGame: every collected soldier shrinks to its floor's centre, then waits hidden at
    // the runner's z on the goal area's navigation surface. Ends once all of them are hidden.
    static Engine::Routine GatherSoldiers(const SoldierDic& dic, Engine::Transform& runner,
                                          Engine::Transform& navMeshSurface);
    // Player.LaunchSoldier: the first three (or fewer) of list leave it and are launched side by side,
    // half a unit ahead of the runner.
    static void LaunchSoldier(SoldierList& list, const Engine::Vector3& runnerPos);
    // Player.Defeat: every floor becomes a solid, dynamic body.
    static void Defeat(const std::vector<FloorBody>& floors);
    // Player.Kick: floors[0] is the top floor; each floor is pushed away from a point beside the runner,
    // the near ones harder.
    static void Kick(const std::vector<FloorBody>& floors, const Engine::Vector3& runnerPos,
                     const Engine::Vector3& position, float force);
    // The runner's floors, top first.
    static std::vector<FloorBody> FloorBodies(const Players::Player& player);
    // The same for the runner's tower.
    static void Defeat(const Players::Player& player);
    static void Kick(const Players::Player& player, const Engine::Vector3& position, float force);
    // The push on a floor at floorPos from the kick's origin: the direction divided by the distance.
    static Engine::Vector3 KickImpulse(const Engine::Vector3& origin, const Engine::Vector3& floorPos,
                                       float force);
};

}  // namespace Assets::MainGame::InGame::Goals
