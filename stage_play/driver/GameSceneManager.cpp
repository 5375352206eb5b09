// The stage driver.
#include "stage_play/driver/GameSceneManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/util/DateTime.h"
#include "progress/UserData.h"
#include "stage_play/driver/RunTally.h"

namespace Assets::MainGame {

using Phase = GameParams::Phase;

void GameSceneManager::Initialize(const InGameSettings& inGameSettings, const ::AdModeSettings& adSettings,
                                  const InGame::Stages::IReadStageObject* stage,
                                  const InGame::Stages::IReadStageObject* bonusStage) {
    _gameSettings = inGameSettings;
    _adModeSettings = adSettings;
    InitStage(stage, bonusStage);
    State().Phase = Phase::START;
    Engine::Debug::Log("1");
    Engine::Debug::Log("2");
    Engine::Debug::Log("3");
    Engine::Debug::Log("4");
    _elapsedTime = 0.f;
    _timeLogCount = 1;
    Inst = this;
    Engine::Debug::Log("5");
}

void GameSceneManager::InitStage(const InGame::Stages::IReadStageObject* stageObject,
                                 const InGame::Stages::IReadStageObject* bonusStage) {
    _currentStageObj = stageObject != nullptr ? &stageObject->GetStageObject() : nullptr;
    _bonusStageObject = bonusStage != nullptr ? &bonusStage->GetStageObject() : nullptr;
    if (_currentStageObj) _currentStageObj->Init();
    if (_bonusStageObject) _bonusStageObject->Init();
}

void GameSceneManager::Update() {
    SendPlayTimeLog();
}

void GameSceneManager::SendPlayTimeLog() {
    _elapsedTime += Engine::Time::DeltaTime();
    int seconds = 0;
    for (std::size_t i = 0; i < GameParams::SendLogTimeList.size(); ++i) {
        if (static_cast<std::int32_t>(i) == _timeLogCount && _elapsedTime >= GameParams::SendLogTimeList[i]) {
            ++_timeLogCount;
            seconds = GameParams::SendLogTimeList[i];
        }
    }
    if (seconds > 0 && User::Data::StageID == 1) {
    }
}

void GameSceneManager::BeginGoalReady() {
    State().Phase = Phase::GOAL_READY;
}

void GameSceneManager::EnterGoalGame() {
    State().Phase = Phase::GOAL_GAME_START;
}

void GameSceneManager::BeginGoalGame() {
    State().Phase = Phase::GOAL_GAME_PLAY;
}

Engine::RoutineHandle GameSceneManager::StartGameFinish(bool win) {
    return StartRoutine(GameFinish(win));
}

Engine::Routine GameSceneManager::GameFinish(bool win) {
    if (State().Phase == Phase::RESULT) co_return;
    State().Phase = Phase::RESULT;
    (void)win;
}

void GameSceneManager::StampAndSave() {
    User::Data::LastQuitDateTime = Engine::DateTime::Now().ToString();
    User::Data::StaticSave();
}

void GameSceneManager::OnApplicationPause(bool pause) {
    if (pause) StampAndSave();
}

void GameSceneManager::OnApplicationQuit() {
    StampAndSave();
}

void GameSceneManager::OnDestroy() {
    if (Inst.Get() == this) Inst = nullptr;
}

}  // namespace Assets::MainGame
