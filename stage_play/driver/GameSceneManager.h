// The stage driver: one run of one stage, its phases, the goal phases and the finish routine.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "services/eventlog/EventLogger.h"
#include "services/vibration/VibratePlayer.h"
#include "shell/screens/main/UIMain.h"
#include "shell/screens/retry/UIRetry.h"
#include "shell/screens/reward/UIReward.h"
#include "shell/screens/settings/UISettings.h"
#include "shell/screens/title/UITitle.h"
#include "shell/screens/welcome/UIWelcomeBack.h"
#include "stage_construction/stages/IReadStageObject.h"
#include "stage_construction/stages/StageObject.h"
#include "stage_play/cameras/CameraManager.h"
#include "stage_play/effects/EffectManager.h"
#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/settings/InGameSettings.h"

namespace Assets::MainGame {

class GameSceneManager : public Engine::Component {
  public:
    using EventLogger = HXUL::Scripts::Log::EventLog::EventLogger;

    // Set at the end of Initialize; reads null once the driver is destroyed.
    static inline Engine::Handle<GameSceneManager> Inst;

    static constexpr float RELOAD_FADE_SECONDS = 0.5f;
    static constexpr float TITLE_FADE_SECONDS = 0.5f;
    static constexpr float LOSE_DELAY_SECONDS = 1.f;
    static constexpr float GOAL_EFFECT_SECONDS = 2.f;

    // The screens are found in the scene and prepared by the injector, which also owns the vibration
    // player and the logger for the scene's life; a missing screen or manager is left out.
    void Initialize(UITemplate::UITitle* title, UITemplate::UIMain* main, UITemplate::UIRetry* retry,
                    UITemplate::UISettings* settings, UITemplate::UIReward* reward,
                    UITemplate::UIWelcomeBack* welcomeBack, InGame::Cameras::CameraManager* cameraManager,
                    const Utility::Vibrate::VibratePlayer* vibPlayer, EventLogger* logger,
                    const InGameSettings& inGameSettings, const ::AdModeSettings& adSettings,
                    const InGame::Stages::IReadStageObject* stage,
                    const InGame::Stages::IReadStageObject* bonusStage);
    void InitStage(const InGame::Stages::IReadStageObject* stageObject,
                   const InGame::Stages::IReadStageObject* bonusStage);

    void BeginGoalReady();
    void EnterGoalGame();
    void BeginGoalGame();
    // Ends the run; callers start it on the driver and do not wait for it. A second request is ignored.
    Engine::Routine GameFinish(bool win);
    // Starts GameFinish on the driver.
    Engine::RoutineHandle StartGameFinish(bool win);
    Engine::Routine Win(int coinAmount);
    Engine::Routine Lose();
    // One interstitial request; ends once the advertisement manager has answered.
    Engine::Routine ShowINTAds();

    // One vibration, when the player allows vibration.
    static void Vibrate(std::int64_t androidVibrateMilliSeconds, int iosSoundID);
    Engine::RoutineHandle VibrateLoop(int activeTime, int iosID, float interval, float totalTime);
    void ManualVibrate(std::int64_t activeTime, int iosID, float interval);
    void StopManualVibrate();

    static GameParams::State& State() { return GameParams::State::Inst; }
    InGame::Stages::StageObject* CurrentStageObject() const { return _currentStageObj.Get(); }
    InGame::Stages::StageObject* BonusStageObject() const { return _bonusStageObject.Get(); }
    const InGameSettings& GameSettings() const { return _gameSettings; }
    const ::AdModeSettings& AdModeSettings() const { return _adModeSettings; }
    UITemplate::UITitle* UITitle() const { return _uiTitle.Get(); }
    UITemplate::UIMain* UIMain() const { return _uiMain.Get(); }
    UITemplate::UIRetry* UIRetry() const { return _uiRetry.Get(); }
    UITemplate::UIReward* UIReward() const { return _uiReward.Get(); }
    UITemplate::UISettings* UISettings() const { return _uiSettings.Get(); }
    InGame::Cameras::CameraManager* CameraManager() const { return _cameraManager.Get(); }
    InGame::Effects::EffectManager* EffectManager() const { return _effectManager.Get(); }
    const Utility::Vibrate::VibratePlayer* VibratePlayer() const { return _vibPlayer; }
    EventLogger* GetEventLogger() const { return _eventLogger; }
    float ElapsedTime() const { return _elapsedTime; }

  protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void WireTitle();
    void WireReward();
    Engine::Routine Readiness();
    void SendPlayTimeLog();
    void SendLog(HXUL::Scripts::Log::EventLog::SendDay day,
                 const HXUL::Scripts::Log::EventLog::ILogEvent& event);
    // Adds the run's reward times the ratio the reward screen ended with, advances the stage and saves.
    static void ConfirmReward(float ratio);
    void Reload(bool win);
    void ShowGoalEffect();
    static void StampAndSave();

    Engine::Handle<InGame::Stages::StageObject> _currentStageObj;
    Engine::Handle<InGame::Stages::StageObject> _bonusStageObject;
    Engine::Handle<UITemplate::UITitle> _uiTitle;
    Engine::Handle<UITemplate::UIMain> _uiMain;
    Engine::Handle<UITemplate::UIRetry> _uiRetry;
    Engine::Handle<UITemplate::UIReward> _uiReward;
    Engine::Handle<UITemplate::UISettings> _uiSettings;
    Engine::Handle<UITemplate::UIWelcomeBack> _uiWelcomeBack;
    const Utility::Vibrate::VibratePlayer* _vibPlayer = nullptr;
    EventLogger* _eventLogger = nullptr;
    Engine::Handle<InGame::Cameras::CameraManager> _cameraManager;
    Engine::Handle<InGame::Effects::EffectManager> _effectManager;
    InGameSettings _gameSettings;
    ::AdModeSettings _adModeSettings;
    float _elapsedTime = 0.f;
    std::int32_t _timeLogCount = 1;
    Engine::RoutineHandle _vibrateCoroutine;
};

}  // namespace Assets::MainGame
