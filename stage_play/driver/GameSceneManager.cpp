// The stage driver.
#include "stage_play/driver/GameSceneManager.h"

#include <cmath>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/util/DateTime.h"
#include "progress/UserData.h"
#include "stage_play/driver/RunTally.h"
#include "toolkit/input/MultiTouchController.h"

namespace Assets::MainGame {

using Phase = GameParams::Phase;

void GameSceneManager::Initialize(UITemplate::UITitle* title, UITemplate::UIMain* main,
                                  UITemplate::UIRetry* retry, UITemplate::UISettings* settings,
                                  UITemplate::UIReward* reward, UITemplate::UIWelcomeBack* welcomeBack,
                                  InGame::Cameras::CameraManager* cameraManager,
                                  const InGameSettings& inGameSettings, const ::AdModeSettings& adSettings,
                                  const InGame::Stages::IReadStageObject* stage,
                                  const InGame::Stages::IReadStageObject* bonusStage) {
    _uiTitle = title;
    _uiMain = main;
    _uiRetry = retry;
    _uiSettings = settings;
    _uiReward = reward;
    _uiWelcomeBack = welcomeBack;
    _cameraManager = cameraManager;
    _gameSettings = inGameSettings;
    _adModeSettings = adSettings;
    InitStage(stage, bonusStage);
    if (_cameraManager) _cameraManager->Init();
    _effectManager = GetComponent<InGame::Effects::EffectManager>();
    State().Phase = Phase::START;
    WireTitle();
    if (_uiSettings) {
        _uiSettings->SetVibrateSettingAction([] { return User::Data::IsVibrationActive; },
                                             [](bool active) {
                                                 User::Data::IsVibrationActive = active;
                                                 User::Data::StaticSave();
                                             });
    }
    Engine::Debug::Log("3");
    WireReward();
    Engine::Debug::Log("4");
    _elapsedTime = 0.f;
    _timeLogCount = 1;
    Inst = this;
    Engine::Debug::Log("5");
}

void GameSceneManager::WireTitle() {
    if (!_uiTitle) return;
    if (auto* coins = _uiTitle->CoinView()) coins->Output(User::Data::Coin, "F1");
    if (auto* level = _uiTitle->LevelView()) level->Output(static_cast<float>(User::Data::StageID));
    Engine::Debug::Log("1");
    if (Engine::Button* button = _uiTitle->SettingButton()) {
        button->OnClick().Add(*this, [this] {
            if (_uiSettings) _uiSettings->Activate();
        });
    }
    _uiTitle->RegisterGameBeginCallback([this] {
        State().Phase = Phase::PLAY;
        if (_uiTitle) _uiTitle->Close();
        if (_uiMain) _uiMain->Activate();
    });
    Engine::Debug::Log("2");
}

void GameSceneManager::WireReward() {
    if (!_uiReward) return;
    _uiReward->Initialize();
    _uiReward->SetReadHoldCoinFunc([] { return static_cast<int>(std::trunc(User::Data::Coin)); });
    _uiReward->SetConfirmBoostRatioAction(&GameSceneManager::ConfirmReward);
}

void GameSceneManager::ConfirmReward(float ratio) {
    User::Data::Coin += static_cast<float>(GameParams::COIN_GET_DEFAULT) * ratio;
    User::Data::StageID += 1;
    User::Data::StaticSave();
}

void GameSceneManager::InitStage(const InGame::Stages::IReadStageObject* stageObject,
                                 const InGame::Stages::IReadStageObject* bonusStage) {
    _currentStageObj = stageObject != nullptr ? &stageObject->GetStageObject() : nullptr;
    _bonusStageObject = bonusStage != nullptr ? &bonusStage->GetStageObject() : nullptr;
    if (_currentStageObj) _currentStageObj->Init();
    if (_bonusStageObject) _bonusStageObject->Init();
}

void GameSceneManager::Start() {
    StartRoutine(Readiness());
}

Engine::Routine GameSceneManager::Readiness() {
    co_await Engine::WaitUntil(
        [] { return static_cast<bool>(Torvane::TVUL::Utils::MultiTouchController::Inst); });
    if (_uiTitle) {
        _uiTitle->Refresh();
        _uiTitle->Activate();
    }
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

void GameSceneManager::ShowGoalEffect() {
    if (_effectManager && _effectManager->EffGoal) {
        _effectManager->SetEffect2D(_effectManager->EffGoal.get(), Engine::VECTOR3_ZERO, GOAL_EFFECT_SECONDS);
    }
}

void GameSceneManager::BeginGoalReady() {
    ShowGoalEffect();
    State().Phase = Phase::GOAL_READY;
    if (_cameraManager) _cameraManager->SwitchCamera(-1);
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
    if (_uiMain) _uiMain->Close();
    if (win) {
        co_await Win(GameParams::COIN_GET_DEFAULT);
    } else {
        co_await Lose();
    }
}

Engine::Routine GameSceneManager::Win(int coinAmount) {
    struct Flow {
        bool flowEnded = false;
        bool adWatched = false;
    };
    auto flow = std::make_shared<Flow>();
    if (_uiReward) {
        _uiReward->SetFlowEndAction([flow](bool adWatched) {
            flow->flowEnded = true;
            flow->adWatched = adWatched;
        });
    } else {
        flow->flowEnded = true;
    }
    ShowGoalEffect();
    GameParams::State::Reset(0);
    if (_uiReward) _uiReward->Activate(coinAmount);
    co_await Engine::WaitWhile([flow] { return !flow->flowEnded && !flow->adWatched; });
    Engine::Time::SetTimeScale(1.f);
    co_await ShowINTAds();
    User::Data::StaticSave();
    Reload(true);
}

Engine::Routine GameSceneManager::Lose() {
    co_await Engine::WaitSeconds(LOSE_DELAY_SECONDS);
    auto ended = std::make_shared<bool>(_uiRetry.Get() == nullptr);
    if (_uiRetry) {
        _uiRetry->Activate();
        if (auto* coins = _uiRetry->CoinView()) coins->Output(User::Data::Coin, "F1");
        _uiRetry->SetFlowEndAction([this, ended](bool) {
            if (_uiRetry) _uiRetry->Close();
            *ended = true;
        });
    }
    co_await Engine::WaitUntil([ended] { return *ended; });
    co_await ShowINTAds();
    Engine::Time::SetTimeScale(1.f);
    User::Data::StaticSave();
    Reload(false);
}

Engine::Routine GameSceneManager::ShowINTAds() {
    Engine::Time::SetTimeScale(1.f);
    co_return;
}

void GameSceneManager::Reload(bool win) {
    RunTally::Decided(win);
    Engine::SceneManager::Get().LoadScene(Engine::SceneManager::Get().ActiveScene().Name());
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
