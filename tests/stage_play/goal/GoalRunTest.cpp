// The goal game on the whole main game scene: the approach to the tower, the panel's counts, the press that
// gathers and launches, and the two ends of the fight.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "stage_play/enemy/Enemy.h"
#include "stage_play/run/RunFixture.h"
#include "stage_play/soldier/Soldier.h"
#include "stage_play/ui/UIGaming.h"

using Assets::MainGame::InGame::Enemies::Enemy;
using Assets::MainGame::InGame::Soldiers::Soldier;
using Assets::MainGame::UI::UIGaming;

class GoalRun : public RunFixture {
  protected:
    // Two floors of three soldiers reach the goal.
    void RunToTheTower() {
        Load(Stage(R"({"kind": "gate", "piece": 0, "distance": 10, "type": "FLOOR", "value": 1})"));
        Begin();
        StepUntil([&] { return CurrentPhase() == Phase::GOAL_GAME_START; });
    }

    std::string Count(int level) {
        Engine::GameObject* button = Engine::GameObject::Find("LaunchButton" + std::to_string(level));
        return button->GetTransform().Find("Amount")->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }
    int Launched() {
        int launched = 0;
        for (auto* soldier : Engine::GameObject::FindObjectsOfType<Soldier>())
            launched += soldier->IsLaunch();
        return launched;
    }
    // Presses and waits until the panel has handled it (the first press gathers the soldiers first).
    void Launch(int level) {
        Press("LaunchButton" + std::to_string(level));
        StepUntil([&] { return !UIGaming::Inst->IsButtonClick(); }, 2.f);
        Step(10);
    }
};

TEST_F(GoalRun, TheApproachFilmsTheGoalAndOpensThePanelWithTheSoldiersByLevel) {
    Load(Stage(R"({"kind": "gate", "piece": 0, "distance": 10, "type": "FLOOR", "value": 1})"));
    Begin();
    StepUntil([&] { return CurrentPhase() == Phase::GOAL_READY; });
    EXPECT_EQ(LiveCamera(), CameraCount() - 1);
    EXPECT_FALSE(UIGaming::Inst->GetGameObject().ActiveSelf());
    StepUntil([&] { return CurrentPhase() == Phase::GOAL_GAME_START; });
    const auto* goal = Driver().CurrentStageObject()->GetGoal();
    EXPECT_NEAR(Runner().GetTransform().Position().z, goal->TowerPos().Position().z, 1e-3f);
    EXPECT_TRUE(UIGaming::Inst->GetGameObject().ActiveSelf());
    EXPECT_EQ(Count(1), "6");
    for (int level = 2; level <= 4; ++level) {
        EXPECT_EQ(Count(level), "0");
        EXPECT_FALSE(Engine::Button::FindPressPoint("LaunchButton" + std::to_string(level)).has_value());
    }
    // The giant waits for the first press.
    StepSeconds(2.f);
    EXPECT_EQ(Enemy::Inst->CurrentAnim(), Enemy::AnimState::Idle);
}

TEST_F(GoalRun, TheFirstPressStartsTheFightAndLaunchesThreeAndTheFallenGiantWins) {
    RunToTheTower();
    Launch(1);
    EXPECT_EQ(CurrentPhase(), Phase::GOAL_GAME_PLAY);
    EXPECT_EQ(Enemy::Inst->CurrentAnim(), Enemy::AnimState::Walk);
    EXPECT_EQ(Count(1), "3");
    EXPECT_EQ(Launched(), 3);
    Launch(1);
    EXPECT_EQ(Launched(), 6);
    EXPECT_EQ(Count(1), "0");
    // The rest of its hit points at once: the giant falls and the reward screen opens.
    Enemy::Inst->Damage(Enemy::Inst->HP());
    EXPECT_EQ(Enemy::Inst->CurrentAnim(), Enemy::AnimState::Down);
    StepUntil([&] { return Driver().UIReward()->GetGameObject().ActiveInHierarchy(); }, 5.f);
    EXPECT_FALSE(UIGaming::Inst->GetGameObject().ActiveSelf());
}

TEST_F(GoalRun, TheKickLosesAndHitsAfterItBeganDoNothing) {
    RunToTheTower();
    Launch(1);
    StepUntil([&] { return CurrentPhase() == Phase::GOAL_GAME_END; }, 60.f);
    EXPECT_EQ(Enemy::Inst->CurrentAnim(), Enemy::AnimState::Kick);
    for (const auto& floor : Runner().FloorList()) EXPECT_FALSE(floor->Rigidbody()->IsKinematic());
    const float hp = Enemy::Inst->HP();
    Enemy::Inst->Damage(hp);
    EXPECT_FLOAT_EQ(Enemy::Inst->HP(), hp);
    StepUntil([&] { return Driver().UIRetry()->GetGameObject().ActiveInHierarchy(); }, 5.f);
    EXPECT_FLOAT_EQ(Enemy::Inst->HP(), hp);
}
