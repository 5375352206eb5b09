// The launch panel: counts by level, the first press that starts the goal game and launches, dropped
// presses while one is being handled.
#include <memory>

#include "platform/input/InputService.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage_play/goal/GoalFixture.h"
#include "stage_play/scene/FloorTemplate.h"
#include "stage_play/scene/RunnerBuilder.h"
#include "stage_play/ui/UIGaming.h"
#include "stage_play/ui/UIGamingPanel.h"

using namespace Engine;
using Assets::MainGame::InGame::Players::Player;
using Assets::MainGame::UI::UIGaming;
using Assets::MainGame::UI::UIGamingPanel;

// Plays the launch panel against a loaded goal scene with a real runner. A test fills the runner's
// soldier lists, opens the panel in the goal-start phase, then presses buttons and watches counts,
// phase and launched soldiers. The first press goes through a gathering during which the panel
// reports itself busy, so tests wait for that flag to clear before checking the result. Screen
// size and game phase are global state; the fixture sets the size before building the canvas and
// restores it at the end.
class LaunchPanel : public GoalFixture {
  protected:
    LaunchPanel() {
        Screen::SetSize(1080, 1920);
        Load();
        // The fixture owns the template, which keeps the floor passed to the runner builder alive
        // for the whole test.
        floorTemplate = Assets::MainGame::Scene::FloorTemplate::Build();
        player = &Assets::MainGame::Scene::RunnerBuilder::Build(
            *floorTemplate->GetComponent<Assets::MainGame::InGame::Players::TowerFloor>());
        player->GetTransform().SetPosition(goal->TowerPos().Position() + Vector3{0.f, 0.8f, 0.f});
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        panel = &UIGamingPanel::Build(canvas.GetTransform());
        panel->Initialize();
        Step();
    }
    ~LaunchPanel() override { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }

    // Collected soldiers of a level, hidden as the gathering leaves them.
    void Collect(int level, int count) {
        for (int i = 0; i < count; ++i) {
            Soldier& soldier = MakeSoldier(level, goal->TowerPos().Position());
            soldier.GetGameObject().SetActive(false);
            // Indexing creates the list for a level on first use. The tests collect before Open,
            // so the panel opens with these soldiers in place.
            player->SoldierDic[level].emplace_back(&soldier);
        }
    }

    void Open() {
        // The phase is set before the panel is activated, so the first press finds the goal game
        // not yet started.
        GameParams::State::Inst.Phase = Phase::GOAL_GAME_START;
        panel->Activte();
        Step();
    }

    std::string Count(int level) const {
        // Levels count from 1 and the button list from 0. The text is read from the scene object,
        // so this checks what is displayed and not the runner's list.
        return panel->Buttons()[level - 1]
            ->GetGameObject()
            .GetTransform()
            .Find("Amount")
            ->GetGameObject()
            .GetComponent<Text>()
            ->GetText();
    }
    bool IsOff(int level) const {
        return panel->Buttons()[level - 1]
            ->GetGameObject()
            .GetTransform()
            .Find("Off")
            ->GetGameObject()
            .ActiveSelf();
    }
    void Press(int level) {
        const auto point = Button::FindPressPoint("LaunchButton" + std::to_string(level));
        // A failed assertion leaves only this helper, not the calling test. An off button has no
        // press point, so pressing one fails here.
        ASSERT_TRUE(point.has_value());
        auto& input = Runtime().Service<InputService>();
        // Down and up are handled in separate frames, so each press advances the game by two
        // frames.
        input.PushTouch(0, InputEventSink::TouchAction::Down, *point);
        Step();
        input.PushTouch(0, InputEventSink::TouchAction::Up, *point);
        Step();
    }
    int Launched() const {
        int launched = 0;
        for (auto* soldier : GameObject::FindObjectsOfType<Soldier>())
            launched += soldier->IsLaunch() ? 1 : 0;
        return launched;
    }

    std::unique_ptr<GameObject> floorTemplate;
    Player* player = nullptr;
    UIGaming* panel = nullptr;
};

TEST_F(LaunchPanel, OpensWithTheCountOfEveryLevelAndEmptyLevelsOff) {
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(UIGaming::Inst.Get(), panel);
    Collect(1, 2);
    Collect(3, 5);
    Open();
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(GameObject::Find("Txt") != nullptr);
    const char* counts[] = {"2", "0", "5", "0"};
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(Count(level), counts[level - 1]) << level;
        // Only levels 1 and 3 have soldiers, so the even levels must be off.
        EXPECT_EQ(IsOff(level), level % 2 == 0) << level;
    }
    EXPECT_FALSE(Button::FindPressPoint("LaunchButton2").has_value());
}

TEST_F(LaunchPanel, FirstPressStartsTheGoalGameAndLaunchesThreeTheNextTheRest) {
    Collect(1, 2);
    Collect(3, 5);
    Open();
    Press(3);
    // The gathering runs first; the fight starts when it ends.
    ASSERT_TRUE(StepUntil([&] { return !panel->IsButtonClick(); }, 1.f));
    EXPECT_EQ(CurrentPhase(), Phase::GOAL_GAME_PLAY);
    EXPECT_EQ(enemy->CurrentAnim(), Enemy::AnimState::Walk);
    EXPECT_FALSE(GameObject::Find("Txt") != nullptr);
    EXPECT_EQ(Count(3), "2");
    EXPECT_EQ(player->SoldierDic[1].size(), 2u);
    Step(10);
    EXPECT_EQ(Launched(), 3);
    // With the fight running, a press sends the rest of its level: 2 of level 3, then 2 of level
    // 1, so 3 + 2 + 2 = 7 in total.
    Press(3);
    EXPECT_EQ(Count(3), "0");
    EXPECT_TRUE(IsOff(3));
    Press(1);
    EXPECT_EQ(Count(1), "0");
    Step(10);
    EXPECT_EQ(Launched(), 7);
}

TEST_F(LaunchPanel, PressesDuringTheGatheringAreDropped) {
    Collect(2, 6);
    Open();
    Press(2);
    EXPECT_TRUE(panel->IsButtonClick());
    // This press arrives while the first is still being handled. Only one launch counts, so 6 - 3
    // = 3 remain.
    Press(2);
    ASSERT_TRUE(StepUntil([&] { return !panel->IsButtonClick(); }, 1.f));
    EXPECT_EQ(Count(2), "3");
    EXPECT_EQ(player->SoldierDic[2].size(), 3u);
}

TEST_F(LaunchPanel, TwoPressesInOneFrameBeforeTheFightLaunchOnce) {
    Collect(1, 6);
    Open();
    Button& button = *panel->Buttons()[0]->Btn();
    // Invoking the click directly puts both presses in the same frame, which Press cannot do
    // because it steps between down and up. A second launch would leave fewer than 3.
    button.OnClick().Invoke();
    button.OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return !panel->IsButtonClick(); }, 1.f));
    EXPECT_EQ(Count(1), "3");
    EXPECT_EQ(player->SoldierDic[1].size(), 3u);
}
