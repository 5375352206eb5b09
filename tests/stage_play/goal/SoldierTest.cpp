// Soldiers: launched small and growing, running at the giant, hitting it through the attack animation,
// dying by the stomp, going limp when their floor is knocked out.
#include "stage_play/goal/GoalFixture.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render_state/ParticleSystem.h"
#include "support/VectorMatchers.h"

using namespace Engine;

// The three figures are the level 4 row. Other tests here touch other rows: a level 2 soldier hits
// for 4, and a level 1 soldier dies once 10 damage has added up.
TEST_F(GoalFixture, SoldiersTakeTheRowOfTheirLevel) {
    Load();
    Soldier& fourth = MakeSoldier(4, goal->TowerPos().Position());
    Step();
    EXPECT_FLOAT_EQ(fourth.HP(), 80.f);
    EXPECT_FLOAT_EQ(fourth.Atk(), 16.f);
    EXPECT_FLOAT_EQ(fourth.Range(), 1.2f);
}

TEST_F(GoalFixture, ALaunchedSoldierGrowsRunsToTheGiantAndHitsIt) {
    Load();
    Soldier& soldier = MakeSoldier(2, goal->TowerPos().Position());
    // Switched off before the launch, so the active check below can only pass if Launch itself
    // turns the object on.
    soldier.GetGameObject().SetActive(false);
    Step();
    StartFight();
    const Vector3 launchPos = goal->TowerPos().Position() + Vector3{0.3f, 0.f, 0.5f};
    soldier.Launch(launchPos);
    EXPECT_TRUE(soldier.GetGameObject().ActiveSelf());
    // Only x and z come from the launch position; the height is expected at -0.4. The scale starts
    // at 0.2, and IsLaunch stays false until the growth is over.
    ExpectNear(soldier.GetTransform().Position(), {launchPos.x, -0.4f, launchPos.z});
    ExpectNear(soldier.GetTransform().LocalScale(), Vector3{0.2f});
    EXPECT_FALSE(soldier.IsLaunch());
    // Seven steps are enough to grow from 0.2 to full size; only then does the soldier count as
    // launched and its animator enter state 1.
    Step(7);
    ExpectNear(soldier.GetTransform().LocalScale(), VECTOR3_ONE);
    EXPECT_TRUE(soldier.IsLaunch());
    EXPECT_EQ(soldier.Anim()->GetInteger("State"), 1);
    const float start = glm::distance(soldier.GetTransform().Position(), EnemyPosition());
    Step(60);
    EXPECT_LT(glm::distance(soldier.GetTransform().Position(), EnemyPosition()), start - 2.f);
    // At the giant it stops and its attack clip lands hits.
    ASSERT_TRUE(StepUntil([&] { return enemy->HP() < 1000.f; }, 15.f));
    EXPECT_TRUE(soldier.Agent()->IsStopped());
    EXPECT_EQ(soldier.Anim()->GetInteger("State"), 2);
    // The wait ends on the first step that lowers the giant's 1000 points, so exactly one level 2
    // hit of 4 has landed, leaving 996.
    EXPECT_FLOAT_EQ(enemy->HP(), 1000.f - 4.f);
}

TEST_F(GoalFixture, AStompedSoldierDiesShowsItsEffectAndGoesFiveSecondsLater) {
    Load();
    Soldier& soldier = MakeSoldier(1, goal->TowerPos().Position());
    Step();
    // The handle reads null once the object is destroyed, so it can be tested after the soldier
    // reference has become unusable.
    Handle<GameObject> object = &soldier.GetGameObject();
    // Damage adds up: 4 leaves the soldier alive, and 6 more makes the 10 that kills it.
    soldier.Damage(4.f);
    EXPECT_FALSE(soldier.IsDead());
    soldier.Damage(6.f);
    EXPECT_TRUE(soldier.IsDead());
    EXPECT_FALSE(soldier.GetGameObject().GetTransform().Find("Model")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(soldier.GetGameObject().GetComponentInChildren<ParticleSystem>() != nullptr);
    EXPECT_FALSE(soldier.Agent()->Enabled());
    // Still there after 290 steps and gone by 305, which brackets five seconds at sixty steps a
    // second.
    Step(290);
    EXPECT_TRUE(object);
    Step(15);
    EXPECT_FALSE(object);
}

TEST_F(GoalFixture, ADroppedSoldierFallsLimpAndGoesFiveSecondsLater) {
    Load();
    Soldier& soldier = MakeSoldier(3, goal->TowerPos().Position() + Vector3{0.f, 3.f, 0.f});
    Step();
    // Both parts are fetched while the soldier stands, as a trigger with a kinematic body, so the
    // same objects can be compared after Drop turns them solid and dynamic.
    auto* collider = soldier.GetGameObject().GetComponentInChildren<Collider>();
    auto* body = soldier.GetGameObject().GetComponentInChildren<Rigidbody>();
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_TRUE(body->IsKinematic());
    soldier.Agent()->SetEnabled(false);
    soldier.Drop();
    EXPECT_FALSE(collider->IsTrigger());
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(soldier.IsDead());
    Handle<GameObject> object = &soldier.GetGameObject();
    Step();
    // The animator is looked up one step after the drop, not directly after it; with it gone, no
    // clip poses the falling body.
    EXPECT_EQ(soldier.GetGameObject().GetComponentInChildren<Animator>(), nullptr);
    Step(298);
    EXPECT_TRUE(object);
    Step(5);
    EXPECT_FALSE(object);
}
