// The goal enemy: strength by stage, damage only during the fight, stomps on the nearest launched soldier,
// the fall that wins and the kick that loses.
#include "stage_play/goal/GoalFixture.h"

#include "platform/animation/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "support/VectorMatchers.h"

using namespace Engine;

// Loads a goal area with chosen enemy records and follows the giant through its fight: strength at
// the start, damage, walking, stomping and the final kick. Load must come first, as it builds the
// enemy and lets it read the records, and StartFight then sets both driver and enemy going. What
// happens next is read from the enemy's animation state, its target and the shared game phase,
// which also tells a win from a loss.
TEST_F(GoalFixture, EnemyGrowsWithTheStageNumber) {
    // Set before Load, since the hit points are worked out from it while the enemy starts.
    User::Data::StageID = 3;
    EnemySettings settings;
    settings.HP = 100.f;
    settings.HpCoefficient = 1.5f;
    settings.Atk = 7.f;
    settings.AtkRange = 2.5f;
    settings.WalkSpeed = 3.f;
    Load(settings);
    // 100 * 1.5 * 1.5 = 225: the coefficient counts once for each stage after the first.
    EXPECT_FLOAT_EQ(enemy->HP(), 225.f);
    EXPECT_FLOAT_EQ(enemy->HPMax(), 225.f);
    EXPECT_FLOAT_EQ(enemy->AtkPower(), 7.f);
    EXPECT_FLOAT_EQ(enemy->Agent()->Speed(), 3.f);
    EXPECT_FLOAT_EQ(goal->Enemy()->GetComponentInChildren<SphereCollider>()->Radius(), 2.5f);
    EXPECT_FLOAT_EQ(enemy->HpGauge()->Value(), 1.f);
    EXPECT_EQ(Enemy::Inst.Get(), enemy);
}

TEST_F(GoalFixture, DamageCountsOnlyDuringTheFightAndZeroHitPointsWin) {
    EnemySettings settings = Strong();
    settings.HP = 10.f;
    Load(settings);
    struct Case {
        Phase phase;
        float hpAfter;
    };
    // The playing phase comes last because it is the one that takes hit points away. The other
    // three must leave all 10.
    for (const Case c : {Case{Phase::GOAL_GAME_START, 10.f}, Case{Phase::GOAL_GAME_END, 10.f},
                         Case{Phase::RESULT, 10.f}, Case{Phase::GOAL_GAME_PLAY, 6.f}}) {
        // The phase is written directly, so the giant takes damage without setting out on its
        // walk.
        GameParams::State::Inst.Phase = c.phase;
        enemy->Damage(4.f);
        EXPECT_FLOAT_EQ(enemy->HP(), c.hpAfter) << static_cast<int>(c.phase);
    }
    EXPECT_FLOAT_EQ(enemy->HpGauge()->Value(), 0.6f);
    // Exactly zero is a fall.
    enemy->Damage(6.f);
    EXPECT_EQ(enemy->CurrentAnim(), Enemy::AnimState::Down);
    EXPECT_TRUE(Won());
    EXPECT_FLOAT_EQ(enemy->HpGauge()->Value(), 0.f);
}

TEST_F(GoalFixture, WalkAnimationKeepsPaceWithTheAgent) {
    EnemySettings settings = Strong();
    settings.WalkSpeed = 3.f;
    Load(settings);
    StartFight();
    auto* animator = enemy->GetGameObject().GetComponentInChildren<Animator>();
    EXPECT_EQ(enemy->CurrentAnim(), Enemy::AnimState::Walk);
    // Playback follows the walking speed: 3 units a second gives a rate of 2.
    EXPECT_FLOAT_EQ(animator->Speed(), 2.f);
    EXPECT_EQ(animator->GetInteger("State"), 1);
}

TEST_F(GoalFixture, StompHurtsTheNearestLaunchedSoldierAndThoseWithinTheFoot) {
    EnemySettings settings = Strong();
    settings.AtkRange = 5.f;
    settings.FootSize = 1.f;
    settings.Atk = 3.f;
    Load(settings);
    struct Case {
        // Where the second soldier stands from the first, which is nearer the giant.
        float apart;
        bool hurt;
    };
    for (const Case c : {Case{0.8f, true}, Case{1.5f, false}}) {
        const Vector3 near = EnemyPosition() + Vector3{0.f, 0.f, -2.f};
        Soldier& first = MakeSoldier(1, near);
        // With 0.8 the second soldier starts 1.0 from the first (0.8 across, 0.6 back), and with
        // 1.5 about 1.62. In both cases it is farther from the giant than the first, which stands
        // 2 away.
        Soldier& second = MakeSoldier(1, near + Vector3{c.apart, 0.f, -0.6f});
        first.Launch(first.GetTransform().Position());
        second.Launch(second.GetTransform().Position());
        StartFight();
        // The soldiers are seen by the sphere and the tenth-frame choice is made.
        ASSERT_TRUE(StepUntil([&] { return enemy->Target() != nullptr; }, 1.f));
        EXPECT_EQ(enemy->Target(), &first);
        EXPECT_EQ(enemy->CurrentAnim(), Enemy::AnimState::Stomp);
        EXPECT_TRUE(enemy->Agent()->IsStopped());
        // Read just before the stomp, so that the checks measure this one blow.
        const float firstHp = first.HP(), secondHp = second.HP();
        // Called by the test itself, which need not wait for the stomp animation to land.
        enemy->Attack();
        EXPECT_FLOAT_EQ(first.HP(), firstHp - 3.f);
        EXPECT_FLOAT_EQ(second.HP(), c.hurt ? secondHp - 3.f : secondHp) << c.apart;
        DestroyImmediate(&first.GetGameObject());
        DestroyImmediate(&second.GetGameObject());
        // Both soldiers are gone and the phase is back before the fight, so the next case starts
        // with no one left to aim at.
        GameParams::State::Inst.Phase = Phase::GOAL_GAME_START;
    }
}

TEST_F(GoalFixture, AKilledTargetIsForgottenAndTheGiantWalksOnWhenNoLaunchedSoldierIsLeft) {
    EnemySettings settings = Strong();
    settings.AtkRange = 5.f;
    // More than any figure in the fixture's soldier records, so one stomp kills.
    settings.Atk = 100.f;
    Load(settings);
    Soldier& soldier = MakeSoldier(1, EnemyPosition() + Vector3{0.f, 0.f, -2.f});
    soldier.Launch(soldier.GetTransform().Position());
    StartFight();
    ASSERT_TRUE(StepUntil([&] { return enemy->Target() != nullptr; }, 1.f));
    enemy->Attack();
    EXPECT_TRUE(soldier.IsDead());
    EXPECT_EQ(enemy->Target(), nullptr);
    // The dead soldier must leave the list as well as the target, or the next choice could pick it
    // again.
    EXPECT_TRUE(enemy->SoldierList().empty());
    // Until the next choice it still stands.
    EXPECT_TRUE(enemy->Agent()->IsStopped());
    // A new choice comes every tenth frame, so 0.3 seconds leaves room for one.
    ASSERT_TRUE(StepUntil([&] { return !enemy->Agent()->IsStopped(); }, 0.3f));
    EXPECT_EQ(enemy->CurrentAnim(), Enemy::AnimState::Walk);
}

TEST_F(GoalFixture, ReachingTheKickPointKicksAndLosesAndLaterHitsDoNothing) {
    EnemySettings settings = Strong();
    settings.WalkSpeed = 6.f;
    Load(settings);
    StartFight();
    // The path is still being computed in the first frames: no kick yet.
    Step(2);
    EXPECT_EQ(CurrentPhase(), Phase::GOAL_GAME_PLAY);
    ASSERT_TRUE(StepUntil([&] { return CurrentPhase() == Phase::GOAL_GAME_END; }, 10.f));
    EXPECT_EQ(enemy->CurrentAnim(), Enemy::AnimState::Kick);
    // The giant stops 5 units in front of the tower, not at the tower itself.
    const Vector3 kickPoint = goal->TowerPos().Position() + Vector3{0.f, 0.f, 5.f};
    EXPECT_LT(glm::distance(EnemyPosition(), kickPoint), 1.5f);
    const float hp = enemy->HP();
    // The phase has already left the playing one, so even a heavy hit no longer counts.
    enemy->Damage(50.f);
    EXPECT_FLOAT_EQ(enemy->HP(), hp);
    // The kick lands within the clip and ends the run.
    ASSERT_TRUE(StepUntil([&] { return Lost(); }, 2.f));
    EXPECT_FLOAT_EQ(enemy->HP(), hp);
}
