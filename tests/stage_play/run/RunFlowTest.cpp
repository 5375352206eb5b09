// Whole runs through the game's start-up path: the title, the run, the result screens, one interstitial
// per run and the reload; the play-time events.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunFixture.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/HouseAdAgent.h"
#include "platform/services/ScriptedAnalyticsAgent.h"
#include "shell/screens/general/CoinView.h"
#include "shell/screens/general/LevelView.h"
#include "stage_play/enemy/Enemy.h"

namespace {

// A quarter of the default 80, so that a run reaches the goal soon.
constexpr const char* SHORT_ROAD = R"([{"kind": "straight", "length": 20}])";

}  // namespace

class RunFlow : public RunFixture {
  protected:
    // The pointer is dereferenced unchecked, so the analytics service in place must be the
    // scripted one.
    Engine::ScriptedAnalyticsAgent& Analytics() {
        return *Engine::DeviceServices::Get().As<Engine::ScriptedAnalyticsAgent>();
    }
    // The game's own advertisement service: an interstitial covers the screen for a few seconds.
    void UseHouseAds(Engine::HouseAdAgent::Mode mode) {
        // Replaces the current advertisement service. The tests call it before Launch, so the
        // choice holds from start-up on.
        Engine::DeviceServices::Get().SetAds(std::make_unique<Engine::HouseAdAgent>(mode));
    }
    // Counts exact names over everything the agent has recorded, including events from before a
    // scene reload, so a count of 1 also rules out a repeat after it.
    int Sent(const std::string& name) {
        const auto& events = Analytics().events;
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& event) { return event.name == name; }));
    }
    // Answers at once, unlike Press, which waits for the button to appear.
    bool Pressable(const std::string& name) { return Engine::Button::FindPressPoint(name).has_value(); }

    // Runs from the title to the tower position.
    void RunToTheGoal() {
        // A failed assertion in here or in Press leaves only that function; the calling test
        // carries on with its next line.
        Press("StartControl");
        ASSERT_EQ(CurrentPhase(), Phase::PLAY);
        ASSERT_TRUE(Driver().UIMain()->GetGameObject().ActiveSelf())
            << "the in-run screen shows with the run";
        StepUntil([&] { return CurrentPhase() == Phase::GOAL_GAME_START; });
    }
    // The scene has been loaded afresh and its title is up.
    // The old driver reads null once its scene is gone (a new one may take its very address).
    void StepUntilReloaded(const Engine::Handle<Assets::MainGame::GameSceneManager>& old) {
        // The order matters: the old driver must be gone and a new one present before TitleShown,
        // which dereferences the current driver. The phase check comes first because the title
        // counts only on a stage that has entered START.
        StepUntil([&] {
            return !old && Assets::MainGame::GameSceneManager::Inst && CurrentPhase() == Phase::START &&
                   TitleShown();
        });
    }
};

TEST_F(RunFlow, AWinShowsTheRewardPaysTheBaseRewardAdvancesTheStageAndReloadsAfterOneInterstitial) {
    UseHouseAds(Engine::HouseAdAgent::Mode::Fill);
    Launch(Stage("", SHORT_ROAD));
    RunToTheGoal();
    // Starts the fight directly, without the launch button and its soldiers, so that one blow far
    // above the giant's hit points decides the run.
    Driver().BeginGoalGame();
    Assets::MainGame::InGame::Enemies::Enemy::Inst->Damage(1e9f);
    EXPECT_EQ(CurrentPhase(), Phase::Title) << "the reward screen opens on a fresh phase holder";
    EXPECT_FALSE(Driver().UIMain()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Driver().UIReward()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Sent("Day0_ProtoTest_StageClear_1"), 1);
    // Taken before the press that leads to the reload, since afterwards Driver() may already be
    // the new scene's driver.
    const Engine::Handle<Assets::MainGame::GameSceneManager> run(&Driver());
    Press("GetCoinButton");
    // Payment and saving are expected within five steps of the press, before the wait for the
    // reload. The balance goes from 0 to 200 and the stage from 1 to 2, both in memory and in the
    // store.
    Step(5);
    EXPECT_FLOAT_EQ(User::Data::Coin, 200.f);
    EXPECT_EQ(User::Data::StageID, 2);
    EXPECT_FLOAT_EQ(store.GetFloat("User+Data_Coin"), 200.f);
    EXPECT_EQ(store.GetInt("User+Data_StageID"), 2);
    StepUntilReloaded(run);
    // Start and completion are counted separately; one of each means a single interstitial that
    // ran through.
    EXPECT_EQ(Sent("ALL_ProtoTest_INTStart"), 1);
    EXPECT_EQ(Sent("ALL_ProtoTest_INTComp"), 1) << "the interstitial was shown to its end";
    EXPECT_EQ(Assets::MainGame::RunTally::Runs(), 1);
    EXPECT_EQ(Assets::MainGame::RunTally::Wins(), 1);
    // Begins a second run, because the coin and stage displays checked below belong to the in-run
    // screen.
    Press("StartControl");
    auto* coins = Driver()
                      .UIMain()
                      ->CoinViewTransform()
                      ->GetGameObject()
                      .GetComponent<UITemplate::Scripts::General::CoinView>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->ViewText()->GetText(), "200") << "the next run's coin display shows the balance";
    auto* stage =
        Driver().UIMain()->GetGameObject().GetComponentInChildren<UITemplate::Scripts::General::LevelView>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->LevelText()->GetText(), "STAGE 2");
}

TEST_F(RunFlow, ALossShowsTheRetryScreenAndReplaysTheSameStageEvenWithoutAnAdvertisement) {
    // In this mode no interstitial is completed: the start event is still sent once, the
    // completion event never, and the reload must come all the same.
    UseHouseAds(Engine::HouseAdAgent::Mode::None);
    // The bomb lies halfway along the short road and takes the only floor, so the run is lost
    // before the goal.
    Launch(Stage(R"({"kind": "bomb", "piece": 0, "distance": 10})", SHORT_ROAD));
    Press("StartControl");
    StepUntil([&] { return CurrentPhase() == Phase::RESULT; });
    StepUntil([&] { return Driver().UIRetry()->GetGameObject().ActiveSelf(); });
    // Held from before the skip, so the wait below can tell the reloaded scene from this one.
    const Engine::Handle<Assets::MainGame::GameSceneManager> run(&Driver());
    StepUntil([&] { return Pressable("SkipButton"); });
    Press("SkipButton");
    Step(5);
    EXPECT_FALSE(Driver().UIRetry()->GetGameObject().ActiveSelf());
    StepUntilReloaded(run);
    // A loss neither advances the stage nor pays: both values are still those the fixture set.
    EXPECT_EQ(User::Data::StageID, 1);
    EXPECT_FLOAT_EQ(User::Data::Coin, 0.f);
    EXPECT_EQ(Sent("ALL_ProtoTest_INTStart"), 1);
    EXPECT_EQ(Sent("ALL_ProtoTest_INTComp"), 0);
    EXPECT_EQ(Assets::MainGame::RunTally::Losses(), 1);
    EXPECT_EQ(FloorCount(), 1) << "the replay starts with a fresh tower";
}

TEST_F(RunFlow, OnStageOneThePlayTimeEventsComeAtSixtyAndNinetySecondsNeverThirty) {
    Launch(Stage(""));
    // The title is never pressed, so the events depend on time passing and not on a run. Five
    // seconds beyond ninety leave room for the last one.
    StepSeconds(95.f);
    EXPECT_EQ(Sent("ProtoTest_PlayTime_30"), 0);
    EXPECT_EQ(Sent("ProtoTest_PlayTime_60"), 1);
    EXPECT_EQ(Sent("ProtoTest_PlayTime_90"), 1);
}

TEST_F(RunFlow, OnStageTwoNoPlayTimeEventIsSent) {
    User::Data::StageID = 2;
    // Saved as well as set in memory, so start-up finds stage 2 whichever of the two it reads.
    User::Data::StaticSave();
    Launch(Stage(""));
    StepSeconds(95.f);
    // Searching backwards from position 0 can match only at the very start, so this rejects names
    // that begin with the prefix, whatever number of seconds follows.
    for (const auto& event : Analytics().events)
        EXPECT_EQ(event.name.rfind("ProtoTest_PlayTime", 0), std::string::npos);
}

TEST_F(RunFlow, ASceneEndingWhileTheRewardScreenWaitsTakesItsWaitingRoutinesWithIt) {
    Launch(Stage("", SHORT_ROAD));
    RunToTheGoal();
    Driver().BeginGoalGame();
    Assets::MainGame::InGame::Enemies::Enemy::Inst->Damage(1e9f);
    // Gives the reward screen time to open, but its coin button is not pressed, so the reward is
    // still unconfirmed when the scene is replaced.
    Step(30);
    // The finish routine waits on the reward screen when the scene goes under it.
    Engine::SceneManager::Get().LoadSceneNow(Assets::MainGame::Scene::MainGameScene::NAME);
    StepUntil([&] { return TitleShown(); });
    EXPECT_EQ(CurrentPhase(), Phase::START);
    // A routine that outlived its scene could still pay or advance the stage; the record must read
    // as before the win.
    EXPECT_EQ(User::Data::StageID, 1) << "an unconfirmed reward pays nothing";
}
