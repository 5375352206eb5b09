// The bonus road opens its bonus branch to a runner whose level has reached the road's when it passes the hit
// box.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_construction/road/IRoadRunner.h"
#include "stage_construction/road/RoadPartsBonus.h"
#include "stage_construction/road/RoadPieceBuilder.h"
#include "stage_construction/road/Road_Bonus.h"
#include "support/RuntimeFixture.h"

using namespace Assets::MainGame::InGame::Stages;
using Assets::MainGame::InGame::FieldObjects::ColliderInfo;
using Engine::GameObject;
using Shape = RoadPieceBuilder::PartShape;

namespace {

struct Runner : Engine::Component, IRoadRunner {
    std::int32_t level = 1;
    std::int32_t NowLevel() const override { return level; }
};

}  // namespace

class BonusEntry : public RuntimeFixture {
  protected:
    void StepPhysics(int steps = 1) { Runtime().StepFrames(steps, Engine::Time::FIXED_DELTA_TIME); }

    // A bonus road from level 5 and a runner of the given level whose body, tagged as given, moves from
    // behind the road's start to the end of its entry, then asks the fork for its branch.
    std::int32_t BranchTaken(std::int32_t level, const char* tag = "Player") {
        Engine::Transform& stage = GameObject::Create("stage").GetTransform();
        const std::vector<Shape> part{Shape{Shape::Kind::STRAIGHT, 10.f}};
        Road_Bonus& road = RoadPieceBuilder::Bonus(stage, "bonus", {5, 6.f, 16.f, 16.f}, part, part, part);
        road.AlignRoadParts();
        GameObject& runner = GameObject::Create("runner");
        runner.AddComponent<Runner>().level = level;
        GameObject& body = GameObject::Create("body", runner.GetTransform());
        body.GetTransform().SetLocalPosition({0, 1, 0});
        body.AddComponent<ColliderInfo>(tag, &runner);
        body.AddComponent<Engine::BoxCollider>(Engine::Vector3(1, 2, 1)).SetTrigger(true);
        body.AddComponent<Engine::Rigidbody>().SetKinematic(true);
        runner.GetTransform().SetPosition({0, 0, -2});
        StepPhysics(2);
        for (float z = 0.f; z < 10.f; z += 0.25f) {
            runner.GetTransform().SetPosition({0, 0, z});
            StepPhysics();
        }
        road.Fork()->GetPointRotation(road.Fork()->GetTransform().Position(), 0);
        const std::int32_t branch = road.Fork()->Select();
        // The next case brings its own runner, which must be the only one.
        Engine::DestroyImmediate(&runner);
        Engine::DestroyImmediate(&stage.GetGameObject());
        return branch;
    }
};

TEST_F(BonusEntry, TheRunnersLevelAtTheHitBoxChoosesTheBranch) {
    EXPECT_EQ(BranchTaken(4), 1);
    EXPECT_EQ(BranchTaken(5), 0);
    EXPECT_EQ(BranchTaken(12), 0);
}

TEST_F(BonusEntry, OnlyTheRunnersBodyOpensTheBranch) {
    EXPECT_EQ(BranchTaken(9, "Floor"), 1);
}
