// The runner's side of the goal game: launching three at a time side by side, gathering the soldiers off
// their floors, the kick's push.
#include "stage_play/goal/GoalFixture.h"

#include "stage_play/goal/GoalGame.h"
#include "support/VectorMatchers.h"
#include "toolkit/util/Util.h"

using namespace Engine;
using Assets::MainGame::InGame::Goals::GoalGame;

// Exercises the static helpers of the goal game: sorting soldiers by level into a dictionary,
// launching them from it in threes, gathering them off their floors and working out the push of a
// kick. Collect fills the dictionary, and the launch and the gathering then work from it. The
// first two tests need the fixture's stage for its tower and surface, while the kick is plain
// arithmetic and runs without it.
TEST_F(GoalFixture, LaunchesThreeSideBySideThenTheRest) {
    Load();
    GoalGame::SoldierDic dic = GoalGame::MakeSoldierDic();
    ASSERT_EQ(dic.size(), 4u);
    std::vector<Soldier*> soldiers;
    for (int i = 0; i < 4; ++i) soldiers.push_back(&MakeSoldier(2, goal->TowerPos().Position()));
    GoalGame::Collect(dic, 2, soldiers);
    const Vector3 runner = goal->TowerPos().Position();
    GoalGame::LaunchSoldier(dic[2], runner);
    // Launched soldiers leave the list, so each call takes the next ones: three now, one after
    // that.
    ASSERT_EQ(dic[2].size(), 1u);
    // Sideways places for the three. In the check below, the runner's height cancels out, so
    // soldiers land at y = -0.4 however high the runner stands.
    const float offsets[] = {-0.3f, 0.f, 0.3f};
    for (int i = 0; i < 3; ++i)
        ExpectNear(soldiers[i]->GetTransform().Position(),
                   runner + Vector3{offsets[i], -0.4f - runner.y, 0.5f});
    GoalGame::LaunchSoldier(dic[2], runner);
    EXPECT_TRUE(dic[2].empty());
    // A single soldier takes the left place, not the middle.
    ExpectNear(soldiers[3]->GetTransform().Position(), runner + Vector3{-0.3f, -0.4f - runner.y, 0.5f});
    // Nothing left: nothing happens.
    GoalGame::LaunchSoldier(dic[2], runner);
}

TEST_F(GoalFixture, GatheringHidesEverySoldierOnTheSurfaceBeforeItEnds) {
    Load();
    GameObject& runner = GameObject::Create("Runner");
    runner.GetTransform().SetPosition({0.f, 0.f, goal->TowerPos().Position().z});
    GameObject& floor = GameObject::Create("Floor", runner.GetTransform());
    // The floor is 2 above the runner, so the riders have to come down as well as inward.
    floor.GetTransform().SetLocalPosition({0.f, 2.f, 0.f});
    GoalGame::SoldierDic dic = GoalGame::MakeSoldierDic();
    std::vector<Soldier*> riders;
    for (float x : {-0.4f, 0.4f}) {
        riders.push_back(&Assets::MainGame::InGame::Soldiers::SoldierModel::Build(floor.GetTransform(), 1,
                                                                                  {x, -0.5f, 0.2f}));
    }
    GoalGame::Collect(dic, 1, riders);
    Step();
    // The routine needs a component to run on, and a bare panel object provides it.
    RoutineHandle gathering = GameObject::Create("Panel").AddComponent<Util>().StartRoutine(
        GoalGame::GatherSoldiers(dic, runner.GetTransform(), goal->NavMeshSurface()->GetTransform()));
    // No frame has passed yet: the routine runs up to its first wait as soon as it starts.
    EXPECT_EQ(riders[0]->Anim()->GetInteger("State"), 1);
    for (int frame = 0; frame < 60 && gathering.IsRunning(); ++frame) {
        Step();
        // The checks below run once, in the very frame the routine ends, so hiding the soldiers
        // any later would fail.
        if (gathering.IsRunning()) continue;
        for (Soldier* soldier : riders) {
            EXPECT_FALSE(soldier->GetGameObject().ActiveSelf());
            EXPECT_EQ(soldier->GetTransform().Parent(), nullptr);
            EXPECT_TRUE(soldier->Agent()->Enabled());
            // The offsets of 0.4 to either side are gone: both end on one spot under the runner.
            ExpectNear(soldier->GetTransform().Position(), {0.f, 0.f, runner.GetTransform().Position().z});
            ExpectNear(soldier->GetTransform().LocalScale(), VECTOR3_ONE);
        }
    }
    // Catches a routine still running after 60 frames, for which the loop would have checked
    // nothing.
    EXPECT_FALSE(gathering.IsRunning());
}

TEST(GoalGameKick, PushesAwayFromTheOriginHarderWhenNear) {
    struct Case {
        Vector3 floor;
        Vector3 impulse;
    };
    const Vector3 origin{-1.f, 2.f, 10.f};
    // The push is the offset times the power over the squared distance: 10 * 2 / 4 = 5 at distance
    // 2, but 10 * 4 / 16 = 2.5 at distance 4. A floor right at the origin gets zero, not a
    // division by zero.
    const Case cases[] = {
        {{1.f, 2.f, 10.f}, {10.f * 2.f / 4.f, 0.f, 0.f}},
        {{-1.f, 6.f, 10.f}, {0.f, 10.f * 4.f / 16.f, 0.f}},
        {origin, {0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) ExpectNear(GoalGame::KickImpulse(origin, c.floor, 10.f), c.impulse);
}
