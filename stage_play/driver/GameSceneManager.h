// The stage driver: one run of one stage, its phases, the goal phases and the finish routine.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "stage_construction/stages/IReadStageObject.h"
#include "stage_construction/stages/StageObject.h"
#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/settings/InGameSettings.h"

namespace Assets::MainGame {

class GameSceneManager : public Engine::Component {
  public:
    // Set at the end of Initialize; reads null once the driver is destroyed.
    static inline Engine::Handle<GameSceneManager> Inst;

    void Initialize(const InGameSettings& inGameSettings, const ::AdModeSettings& adSettings,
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

    static GameParams::State& State() { return GameParams::State::Inst; }
    InGame::Stages::StageObject* CurrentStageObject() const { return _currentStageObj.Get(); }
    InGame::Stages::StageObject* BonusStageObject() const { return _bonusStageObject.Get(); }
    const InGameSettings& GameSettings() const { return _gameSettings; }
    const ::AdModeSettings& AdModeSettings() const { return _adModeSettings; }
    float ElapsedTime() const { return _elapsedTime; }

  protected:
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void SendPlayTimeLog();
    static void StampAndSave();

    Engine::Handle<InGame::Stages::StageObject> _currentStageObj;
    Engine::Handle<InGame::Stages::StageObject> _bonusStageObject;
    InGameSettings _gameSettings;
    ::AdModeSettings _adModeSettings;
    float _elapsedTime = 0.f;
    std::int32_t _timeLogCount = 1;
};

}  // namespace Assets::MainGame
