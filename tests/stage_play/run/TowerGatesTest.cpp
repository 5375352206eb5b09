// Gates on a test stage: floors added below the tower, levels raised, the bounds and the busy tower.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "platform/physics/Collider.h"
#include "stage_play/field/Gate.h"

using Assets::MainGame::InGame::FieldObjects::Gate;

// Drives a tower through stages built from JSON and checks what the gates on the road do to it.
// The run cases load a stage, call Begin and step until an expected level or floor count appears,
// then let more time pass so that the tower's movement can end. The runner's level, the number of
// floors and the level held by a floor are three separate figures, and the cases compare them
// because a gate may change one and leave another alone. The label case needs no stage and checks
// the gate texts directly.
class TowerGates : public RunFixture {};

TEST_F(TowerGates, AFloorGateAddsFloorsBelowWhileTheTowerRootRises) {
    Load(Stage(R"({"kind": "gate", "piece": 0, "distance": 10, "type": "FLOOR", "value": 3})"));
    ASSERT_EQ(FloorCount(), 1);
    EXPECT_FLOAT_EQ(FloorY(0), -1.f);
    const float rootBefore = Runner().TowerRoot().LocalPosition().y;
    EXPECT_EQ(LiveCamera(), 0);
    Begin();
    // The three floors are all there while the root is still on its way up, so this wait ends
    // early in the movement. That is why the root is first checked to be below its goal and only
    // after 0.6 seconds to be at it.
    StepUntil([&] { return FloorCount() == 4; });
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(LiveCamera(), 1) << "the camera for level 4";
    auto* label = Engine::GameObject::Find("LevelView")->GetComponent<Engine::WorldLabel>();
    EXPECT_EQ(label->GetText(), "Lv.4");
    // Floors hang below the root one unit apart: floor 0 at -1, floor 3 at -4. Three added floors
    // therefore need a rise of exactly 3.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(FloorY(i), -1.f - static_cast<float>(i));
    EXPECT_LT(Runner().TowerRoot().LocalPosition().y, rootBefore + 3.f);
    StepSeconds(0.6f);
    EXPECT_NEAR(Runner().TowerRoot().LocalPosition().y, rootBefore + 3.f, 1e-4f);
    for (const auto& floor : Runner().FloorList()) EXPECT_EQ(floor->GetLevelStatus().NowLevel(), 1);
}

TEST_F(TowerGates, AFloorGateNeverTakesTheLevelBelowOne) {
    Load(Stage(R"({"kind": "gate", "piece": 0, "distance": 10, "type": "FLOOR", "value": 2},
                  {"kind": "gate", "piece": 0, "distance": 30, "type": "FLOOR", "value": -5})"));
    Begin();
    StepUntil([&] { return Level() == 3; });
    // The sum would be 3 - 5 = -2, which is held at 1. The level changes at once, but the floors
    // are taken away later.
    StepUntil([&] { return Level() == 1; });
    EXPECT_EQ(FloorCount(), 3) << "the floors go once the tower has sunk";
    StepSeconds(0.6f);
    EXPECT_EQ(FloorCount(), 1);
    EXPECT_FLOAT_EQ(FloorY(0), -1.f);
}

TEST_F(TowerGates, AGateMetWhileTheTowerGrowsRaisesTheLevelOnly) {
    // 3 units apart at speed 10: the second gate comes 0.3 seconds after the first.
    Load(Stage(R"({"kind": "gate", "piece": 0, "distance": 10, "type": "FLOOR", "value": 2},
                  {"kind": "gate", "piece": 0, "distance": 13, "type": "FLOOR", "value": 2})"));
    Begin();
    // 1 + 2 + 2 = 5, while the floors stop at 1 + 2 = 3 because the second gate is met during the
    // first one's growth. The full second after it shows that the missing floors are not added
    // later either.
    StepUntil([&] { return Level() == 5; });
    StepSeconds(1.f);
    EXPECT_EQ(FloorCount(), 3);
    EXPECT_EQ(Level(), 5);
}

TEST_F(TowerGates, ALevelGateRaisesEveryFloorAndItsModelFollows) {
    Load(Stage(R"({"kind": "gate", "piece": 0, "distance": 10, "type": "FLOOR", "value": 2},
                  {"kind": "gate", "piece": 0, "distance": 30, "type": "LEVEL", "value": 5})"));
    Begin();
    // Floors start at level 1, so a LEVEL gate of 5 brings them to 6.
    StepUntil([&] { return Runner().FloorList().front()->GetLevelStatus().NowLevel() == 6; });
    EXPECT_EQ(Level(), 3) << "a level gate leaves the runner's level alone";
    for (const auto& floor : Runner().FloorList()) {
        EXPECT_EQ(floor->GetLevelStatus().NowLevel(), 6);
        EXPECT_EQ(floor->Rank, 2);
        ASSERT_NE(floor->ActiveModel(), nullptr);
        EXPECT_EQ(floor->ActiveModel()->GetGameObject().Name(), "Model2");
    }
}

TEST_F(TowerGates, OfAPairOnlyTheFirstGateTouchedActs) {
    Load(Stage(R"({"kind": "gates", "piece": 0, "distance": 10, "left": {"type": "FLOOR", "value": -1},
                   "right": {"type": "FLOOR", "value": 2}})"));
    std::vector<Gate*> gates = Engine::GameObject::FindObjectsOfType<Gate>();
    ASSERT_EQ(gates.size(), 2u);
    // The search promises no order, so the gates are told apart by the sign of their values.
    Gate& right = *(gates[0]->BuffValue() > 0.f ? gates[0] : gates[1]);
    Gate& left = *right.PairGate();
    Begin();
    Touch(Engine::InputEventSink::TouchAction::Down, 810.f);
    // Level 3 is 1 + 2 and so proves the right gate was taken; the left one, at -1, could not
    // raise it.
    StepUntil([&] { return Level() == 3; });
    EXPECT_FALSE(left.Active);
    Engine::Collider* body = nullptr;
    for (auto* collider : Runner().GetGameObject().GetComponentsInChildren<Engine::Collider>()) {
        if (collider->GetGameObject().Name() == "Body") body = collider;
    }
    ASSERT_NE(body, nullptr);
    // Touches the left gate by hand with the runner's own collider. If it still acted, the level
    // would drop from 3 to 2.
    left.TriggerEnter(*body);
    StepSeconds(0.6f);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(FloorCount(), 3);
}

TEST(GateLabel, ShowsTheSignedWholeValueAndItsKind) {
    // The half in 2.5 goes up to 3, so rounding to the nearest even number would fail here. Zero
    // shows neither sign nor digit, and a kind outside the enumeration gives an empty text.
    const struct {
        GameParams::BuffType type;
        float value;
        const char* text;
    } cases[] = {
        {GameParams::BuffType::FLOOR, 3.f, "+3F"},       {GameParams::BuffType::FLOOR, -2.f, "-2F"},
        {GameParams::BuffType::LEVEL, 5.f, "+5\nYEARS"}, {GameParams::BuffType::LEVEL, -3.f, "-3\nYEARS"},
        {GameParams::BuffType::FLOOR, 2.5f, "+3F"},      {GameParams::BuffType::FLOOR, 0.f, "F"},
        {static_cast<GameParams::BuffType>(7), 4.f, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Gate::BuffText(c.type, c.value), c.text) << c.value;
}
