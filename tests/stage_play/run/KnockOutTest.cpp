// Obstacles and bombs take floors out of the tower; the floors above fall onto the gap; an empty tower loses.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "platform/physics/BoxCollider.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/field/Bomb.h"
#include "stage_play/field/Obstacle.h"

using Assets::MainGame::InGame::FieldObjects::ColliderInfo;

namespace {

// The road's surface; floor k from the bottom (0) spans k to k + 1 above it.
constexpr float ROAD_Y = -0.5f;
// Added to the single floor a run starts with, this makes a tower of four. Tests that need more
// objects append them to this string after a comma.
constexpr const char* THREE_MORE =
    R"({"kind": "gate", "piece": 0, "distance": 10, "type": "FLOOR", "value": 3})";

}  // namespace

class KnockOut : public RunFixture {
  protected:
    // A thin wall across the road at z, spanning the floors from bottom to top (in floors above the road).
    void Wall(float z, float bottom, float top) {
        // The box is centred between its two edges. For 2.1 to 2.9 the centre lies 2.5 above the
        // road, at y 2.0, and the box is 0.8 high, so it touches neither the floor below nor the
        // one above.
        Engine::GameObject& wall = Engine::GameObject::Create("Wall");
        wall.GetTransform().SetPosition({0.f, ROAD_Y + (bottom + top) / 2.f, z});
        wall.AddComponent<Engine::BoxCollider>(Engine::Vector3{3.f, top - bottom, 0.3f});
        wall.AddComponent<ColliderInfo>("Obstacle", &wall);
    }
    // Copies the object pointers, top floor first, so that a test can still look at a floor after
    // it has left the runner's list.
    std::vector<Engine::GameObject*> Floors() {
        std::vector<Engine::GameObject*> floors;
        for (const auto& floor : Runner().FloorList()) floors.push_back(&floor->GetGameObject());
        return floors;
    }
    // How far the level label stands above the top floor's base, in the tower root's frame.
    float LabelOverTopFloor() {
        // Index 0 is the top floor, and both heights are local ones, so movement of the tower as a
        // whole cancels out and only a label out of step with the top floor changes the result.
        const auto* label = Engine::GameObject::Find("LevelView");
        return label->GetTransform().LocalPosition().y - FloorY(0);
    }
};

TEST_F(KnockOut, AnObstacleThroughTheSecondFloorOfFourDropsTheTopFloorOntoTheThird) {
    Load(Stage(THREE_MORE));
    // The third floor from the bottom spans 2 to 3 above the road, so this wall meets that floor
    // alone. Counted from the top it is the second, index 1 in the list.
    Wall(30.f, 2.1f, 2.9f);
    Begin();
    StepUntil([&] { return FloorCount() == 4; });
    // Taken before the hit, because the floor that is knocked out can no longer be found through
    // the runner afterwards.
    const auto floors = Floors();
    // Once the label has settled back from standing over the gate's label.
    StepSeconds(0.6f);
    const float labelOverTop = LabelOverTopFloor();
    StepUntil([&] { return FloorCount() == 3; });
    EXPECT_EQ(Level(), 3);
    StepSeconds(1.f);
    ASSERT_EQ(Runner().FloorList().front().Get()->GetGameObject().Name(), floors[0]->Name());
    // Floors stand one unit apart with the bottom one at -4, so the three that are left end at -2,
    // -3 and -4 once the top one has come down.
    EXPECT_FLOAT_EQ(FloorY(0), -2.f);
    EXPECT_FLOAT_EQ(FloorY(1), -3.f);
    EXPECT_FLOAT_EQ(FloorY(2), -4.f);
    EXPECT_EQ(floors[1]->GetTransform().Parent(), nullptr) << "the knocked-out floor leaves the tower";
    EXPECT_FLOAT_EQ(LabelOverTopFloor(), labelOverTop) << "the level label comes down with the top floor";
}

TEST_F(KnockOut, TwoFloorsKnockedOutInOneFrameBothGoAndTheTopFallsTwo) {
    Load(Stage(THREE_MORE));
    // From 1.1 to 2.9 the wall reaches the second and third floors from the bottom and misses the
    // bottom and top ones.
    Wall(30.f, 1.1f, 2.9f);
    Begin();
    StepUntil([&] { return FloorCount() == 4; });
    // Waits for any drop below four, not for two. Were the floors taken in separate frames, the
    // wait would end at three and the next check would fail.
    StepUntil([&] { return FloorCount() < 4; });
    EXPECT_EQ(FloorCount(), 2);
    EXPECT_EQ(Level(), 2);
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(FloorY(0), -3.f);
    EXPECT_FLOAT_EQ(FloorY(1), -4.f);
}

TEST_F(KnockOut, TheBottomFloorGoesAndEveryFloorAboveFallsOneWhileTheRootStays) {
    // The authored low block (id 1) reaches the bottom floor only.
    Load(Stage(std::string(THREE_MORE) + R"(, {"kind": "obstacle", "piece": 0, "distance": 30, "id": 1})"));
    Begin();
    StepUntil([&] { return FloorCount() == 4; });
    StepSeconds(0.6f);
    // Read after the label and tower have settled from the gate. The floors must come down inside
    // the root, whose own height stays as it was.
    const float root = Runner().TowerRoot().LocalPosition().y;
    StepUntil([&] { return FloorCount() == 3; });
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(FloorY(0), -2.f);
    EXPECT_FLOAT_EQ(FloorY(2), -4.f);
    EXPECT_FLOAT_EQ(Runner().TowerRoot().LocalPosition().y, root);
    EXPECT_EQ(Level(), 3);
}

TEST_F(KnockOut, TheOnlyFloorKnockedOutStopsTheRunnerAndLosesOneSecondLater) {
    Load(Stage(R"({"kind": "obstacle", "piece": 0, "distance": 20, "id": 1})"));
    Begin();
    StepUntil([&] { return FloorCount() == 0; });
    // The floor count reaches zero before the runner's animation is over, so the stop is checked
    // and timed only from the end of that animation.
    StepUntil([&] { return !Runner().IsInAnim(); });
    EXPECT_EQ(Runner().CurrentSpeed(), 0.f);
    EXPECT_EQ(Runner().GetResultState(), Player::ResultState::Miss);
    const float stoppedAt = Engine::Time::GameTime();
    const float z = Runner().GetTransform().Position().z;
    StepUntil([&] { return CurrentPhase() == Phase::RESULT; });
    // Allows two frames either way, since both moments are only seen at whole steps.
    EXPECT_NEAR(Engine::Time::GameTime() - stoppedAt, 1.f, 2 * FRAME);
    EXPECT_FLOAT_EQ(Runner().GetTransform().Position().z, z);
}

TEST_F(KnockOut, ABombUnderTheOnlyFloorBlowsItAwayAndLosesOneSecondLater) {
    Load(Stage(R"({"kind": "bomb", "piece": 0, "distance": 20})"));
    Begin();
    // Fetched before the blast, because the list is empty afterwards.
    Engine::GameObject* floor = Floors().front();
    StepUntil([&] { return FloorCount() == 0; });
    // The level does not follow the count down to zero: with no floors left it still reads 1.
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(floor->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(floor->GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(floor->GetComponent<Assets::MainGame::InGame::Players::TowerFloor>()->IsRemoved())
        << "blown-away floors stay until the reload";
    // Bounds the delay by a time-out of 1.5 seconds instead of measuring it.
    StepUntil([&] { return CurrentPhase() == Phase::RESULT; }, 1.5f);
}

TEST_F(KnockOut, ABombTakesTheTwoBottomFloorsAndGoesOffOnce) {
    Load(Stage(std::string(THREE_MORE) + R"(, {"kind": "bomb", "piece": 0, "distance": 30})"));
    Begin();
    StepUntil([&] { return FloorCount() == 4; });
    StepSeconds(0.6f);
    const float labelOverTop = LabelOverTopFloor();
    // The first drop is followed by a full second, so the counts below are final ones: four floors
    // less the bottom two leaves two.
    StepUntil([&] { return FloorCount() < 4; });
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(LabelOverTopFloor(), labelOverTop) << "the level label comes down with the tower";
    EXPECT_EQ(FloorCount(), 2);
    EXPECT_EQ(Level(), 2);
    auto* bomb = Engine::GameObject::FindObjectOfType<Assets::MainGame::InGame::FieldObjects::Bomb>();
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->IsExplosion());
    // The bomb object is still in the scene after it has gone off. A second call must change
    // nothing, so the count stays at two.
    bomb->Explosion();
    StepSeconds(1.f);
    EXPECT_EQ(FloorCount(), 2);
}

TEST_F(KnockOut, AnObstacleTakesItsSettingsRowsAnimationSpeedOnlyForANonZeroId) {
    // The authored table has rows for ids 1 to 3 (id 2 plays at 1.5); id 9 has none.
    Load(Stage(R"({"kind": "obstacle", "piece": 0, "distance": 30, "id": 2},
                  {"kind": "obstacle", "piece": 0, "distance": 50, "id": 9})"));
    const auto obstacles =
        Engine::GameObject::FindObjectsOfType<Assets::MainGame::InGame::FieldObjects::Obstacle>();
    ASSERT_EQ(obstacles.size(), 2u);
    // Each obstacle is judged by its own id, so the order in which the search returns them does
    // not matter. Id 2 must play at its row's 1.5 and id 9, which has no row, at the normal 1.
    for (auto* obstacle : obstacles) {
        const float speed = obstacle->GetComponent<Engine::Animator>()->Speed();
        EXPECT_FLOAT_EQ(speed, obstacle->Id() == 2 ? 1.5f : 1.f) << obstacle->Id();
    }
}
