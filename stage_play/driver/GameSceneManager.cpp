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
#include "services/ads/AdsManager.h"
#include "services/eventlog/events/Log0000HomeDisplay.h"
#include "services/eventlog/events/Log010Splash.h"
#include "services/eventlog/events/LogINTEnd.h"
#include "services/eventlog/events/LogINTStart.h"
#include "services/eventlog/events/LogSessionTime.h"
#include "services/eventlog/events/LogStageClear.h"
#include "services/vibration/Vibrator.h"
#include "shell/common/HXCommon.h"
#include "shell/loading/LoadingManager.h"
#include "stage_play/driver/RunTally.h"
#include "stage_play/ui/UIGaming.h"
#include "toolkit/input/MultiTouchController.h"
#include "toolkit/util/Util.h"

namespace Assets::MainGame {

using Phase = GameParams::Phase;
using HXUL::Scripts::Log::EventLog::SendDay;

namespace {

// Drives one run from the title to the reload of the scene. Initialize stores the screens and
// services and hangs callbacks on them; Start launches the wait for the shared managers, after
// which the title is shown. State().Phase then carries the run: START, PLAY from the title's
// callback, the goal phases set by BeginGoalReady, EnterGoalGame and BeginGoalGame, and RESULT in
// GameFinish. Win or Lose waits for its screen, asks for an interstitial and calls Reload, which
// loads the same scene again.
HXUL::Manager::AdsManager* Ads() {
    HXCommon* common = HXCommon::Inst();
    return common != nullptr ? common->AdsManager : nullptr;
}

// Null both while HXCommon does not exist and while it has no loading manager. Readiness waits for
// a result, whereas Reload falls back to a plain scene load.
HXUL::Manager::LoadingManager* Loading() {
    HXCommon* common = HXCommon::Inst();
    return common != nullptr ? common->LoadingManager : nullptr;
}

}  // namespace

void GameSceneManager::Initialize(UITemplate::UITitle* title, UITemplate::UIMain* main,
                                  UITemplate::UIRetry* retry, UITemplate::UISettings* settings,
                                  UITemplate::UIReward* reward, UITemplate::UIWelcomeBack* welcomeBack,
                                  InGame::Cameras::CameraManager* cameraManager,
                                  const Utility::Vibrate::VibratePlayer* vibPlayer, EventLogger* logger,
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
    _vibPlayer = vibPlayer;
    _eventLogger = logger;
    _gameSettings = inGameSettings;
    _adModeSettings = adSettings;
    // StageObject::Init throws when a stage has no goal area, so such a stage stops the set-up
    // before any callback is wired.
    InitStage(stage, bonusStage);
    if (_cameraManager) _cameraManager->Init();
    SendLog(SendDay::Day0, LogEvents::Log010Splash());
    _effectManager = GetComponent<InGame::Effects::EffectManager>();
    State().Phase = Phase::START;
    WireTitle();
    if (_uiSettings) {
        // The switch reads and writes the player's record directly, and a change is saved at once
        // rather than at the end of the run.
        _uiSettings->SetVibrateSettingAction([] { return User::Data::IsVibrationActive; },
                                             [](bool active) {
                                                 User::Data::IsVibrationActive = active;
                                                 User::Data::StaticSave();
                                             });
    }
    // Requested at scene start, well ahead of ShowINTAds, and run on the advertisement manager
    // instead of this component.
    if (HXUL::Manager::AdsManager* ads = Ads()) ads->StartRoutine(ads->LoadInterstitialVideo());
    Engine::Debug::Log("3");
    WireReward();
    Engine::Debug::Log("4");
    SendLog(SendDay::Day0, LogEvents::Log0000HomeDisplay());
    _elapsedTime = 0.f;
    // Index of the next entry of SendLogTimeList to wait for; starting at 1 leaves entry 0 out.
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
        if (_uiMain) {
            // The in-run displays carry the balance and the stage over from the title instead of their
            // starting values.
            _uiMain->ShowCoin(static_cast<int>(std::trunc(User::Data::Coin)));
            _uiMain->ShowLevel(User::Data::StageID);
            _uiMain->Activate();
        }
    });
    Engine::Debug::Log("2");
}

void GameSceneManager::WireReward() {
    if (!_uiReward) return;
    _uiReward->Initialize();
    // The balance is a float but this display takes whole coins, so the fraction is cut off: 12.9
    // shows as 12.
    _uiReward->SetReadHoldCoinFunc([] { return static_cast<int>(std::trunc(User::Data::Coin)); });
    _uiReward->SetRewardAdAction([](const std::function<void(bool)>& done) {
        HXUL::Manager::AdsManager* ads = Ads();
        if (ads == nullptr) {
            Engine::Debug::LogWarning("no advertisement manager: the rewarded video is not shown");
            // Answers as not watched, so that the reward screen is not left waiting for a video
            // that will not come.
            done(false);
            return;
        }
        ads->StartRoutine(ads->ShowRewardedVideo([done](bool watched) { done(watched); }));
    });
    _uiReward->SetConfirmBoostRatioAction(&GameSceneManager::ConfirmReward);
}

// Pays the boosted reward and moves on to the next stage, then saves both together. A ratio of 2
// adds twice COIN_GET_DEFAULT. Since StageID changes here, code that needs the number of the stage
// just cleared must read it earlier.
void GameSceneManager::ConfirmReward(float ratio) {
    User::Data::Coin += static_cast<float>(GameParams::COIN_GET_DEFAULT) * ratio;
    User::Data::StageID += 1;
    User::Data::StaticSave();
}

// Either reader may be null, which leaves that stage unset. A given stage has its navigation
// surface built here, before agents move on it.
void GameSceneManager::InitStage(const InGame::Stages::IReadStageObject* stageObject,
                                 const InGame::Stages::IReadStageObject* bonusStage) {
    _currentStageObj = stageObject != nullptr ? &stageObject->GetStageObject() : nullptr;
    _bonusStageObject = bonusStage != nullptr ? &bonusStage->GetStageObject() : nullptr;
    if (_currentStageObj) _currentStageObj->Init();
    if (_bonusStageObject) _bonusStageObject->Init();
}

void GameSceneManager::SendLog(SendDay day, const HXUL::Scripts::Log::EventLog::ILogEvent& event) {
    if (_eventLogger != nullptr) _eventLogger->SendLog(day, event);
}

void GameSceneManager::Start() {
    StartRoutine(Readiness());
}

Engine::Routine GameSceneManager::Readiness() {
    // The three waits run in this order because Loading() stays null until HXCommon exists. They
    // are also what lets the code below use both results without a null check.
    co_await Engine::WaitUntil([] { return HXCommon::Inst() != nullptr; });
    co_await Engine::WaitUntil([] { return Loading() != nullptr; });
    co_await Engine::WaitUntil(
        [] { return static_cast<bool>(Torvane::TVUL::Utils::MultiTouchController::Inst); });
    HXCommon::Inst()->InitializeAttribution([] {});
    if (_uiTitle) _uiTitle->Refresh();
    // The title is refreshed before the fade and activated only after it has been awaited.
    co_await Loading()->EndChangeScene(TITLE_FADE_SECONDS);
    if (_uiTitle) _uiTitle->Activate();
}

void GameSceneManager::Update() {
    SendPlayTimeLog();
}

// Logs play time as it passes the marks of SendLogTimeList, which must rise for this to work. A
// match advances _timeLogCount, so the same pass can go on to the next entry: if one long frame
// passes entries 1 and 2, the count goes from 1 to 3 and only entry 2 is logged.
void GameSceneManager::SendPlayTimeLog() {
    _elapsedTime += Engine::Time::DeltaTime();
    int seconds = 0;
    for (std::size_t i = 0; i < GameParams::SendLogTimeList.size(); ++i) {
        if (static_cast<std::int32_t>(i) == _timeLogCount && _elapsedTime >= GameParams::SendLogTimeList[i]) {
            ++_timeLogCount;
            seconds = GameParams::SendLogTimeList[i];
        }
    }
    // The marks are counted on each stage but sent only while StageID is 1; seconds stays 0 in a
    // frame that passes no mark.
    if (seconds > 0 && User::Data::StageID == 1) {
        SendLog(SendDay::Always, LogEvents::LogSessionTime(static_cast<float>(seconds)));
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
    // A negative id selects the last camera, which the rig makes the goal camera.
    if (_cameraManager) _cameraManager->SwitchCamera(-1);
}

void GameSceneManager::EnterGoalGame() {
    State().Phase = Phase::GOAL_GAME_START;
    if (UI::UIGaming* panel = UI::UIGaming::Inst.Get()) panel->Activte();
}

void GameSceneManager::BeginGoalGame() {
    State().Phase = Phase::GOAL_GAME_PLAY;
}

Engine::RoutineHandle GameSceneManager::StartGameFinish(bool win) {
    return StartRoutine(GameFinish(win));
}

// Ends the run once. The phase becomes RESULT before the first co_await, so a second call, even
// with the other outcome, leaves at the check and cannot pay, show an ad or reload again.
Engine::Routine GameSceneManager::GameFinish(bool win) {
    if (State().Phase == Phase::RESULT) co_return;
    // Stopped here because the manual vibration has no total time of its own and would go on under
    // the result screen.
    StopManualVibrate();
    if (UI::UIGaming* panel = UI::UIGaming::Inst.Get()) panel->Close();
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
    // Shared with the callback, which the reward screen keeps and may still hold after this
    // routine has ended.
    auto flow = std::make_shared<Flow>();
    if (_uiReward) {
        _uiReward->SetFlowEndAction([flow](bool adWatched) {
            flow->flowEnded = true;
            flow->adWatched = adWatched;
        });
    } else {
        // Without a reward screen nobody would report the end, so the flow counts as ended and the
        // wait below passes.
        flow->flowEnded = true;
    }
    ShowGoalEffect();
    // Logged before the reward screen opens, because ConfirmReward raises StageID and the event
    // would then name the next stage.
    SendLog(SendDay::Day0, LogEvents::LogStageClear(User::Data::StageID));
    GameParams::State::Reset(0);
    if (_uiReward) _uiReward->Activate(coinAmount);
    // A waiting condition is awaited as a named variable: g++ 12 destroys the temporaries of a co_await
    // expression twice when the routine is stopped while it waits there.
    auto rewarded = Engine::WaitWhile([flow] { return !flow->flowEnded && !flow->adWatched; });
    co_await rewarded;
    Engine::Time::SetTimeScale(1.f);
    co_await ShowINTAds();
    User::Data::StaticSave();
    Reload(true);
}

// Shows the retry screen after a delay and reloads when the player leaves it. StageID is not
// touched, so the same stage is played again.
Engine::Routine GameSceneManager::Lose() {
    co_await Engine::WaitSeconds(LOSE_DELAY_SECONDS);
    // Starts as true when there is no retry screen, so that the wait below does not block for
    // good.
    auto ended = std::make_shared<bool>(_uiRetry.Get() == nullptr);
    if (_uiRetry) {
        _uiRetry->Activate();
        if (auto* coins = _uiRetry->CoinView()) coins->Output(User::Data::Coin, "F1");
        _uiRetry->SetFlowEndAction([this, ended](bool) {
            if (_uiRetry) _uiRetry->Close();
            *ended = true;
        });
    }
    // Kept in a named variable for the same reason as the wait in Win.
    auto released = Engine::WaitUntil([ended] { return *ended; });
    co_await released;
    co_await ShowINTAds();
    Engine::Time::SetTimeScale(1.f);
    User::Data::StaticSave();
    Reload(false);
}

// Requests an interstitial and returns when the advertisement manager has answered, whether or not
// the video was completed. Without a manager it returns at once, so the reload in Win and Lose
// still follows.
Engine::Routine GameSceneManager::ShowINTAds() {
    auto adWait = std::make_shared<bool>(true);
    SendLog(SendDay::Always, LogEvents::LogINTStart());
    Engine::Time::SetTimeScale(1.f);
    HXUL::Manager::AdsManager* ads = Ads();
    if (ads == nullptr) {
        Engine::Debug::LogWarning("no advertisement manager: the interstitial is not requested");
        co_return;
    }
    // The request runs on the advertisement manager and can answer after this component is gone,
    // hence a handle that is tested instead of a plain this.
    Engine::Handle<GameSceneManager> self(this);
    ads->StartRoutine(ads->ShowInterstitialVideo([adWait, self](bool completed) {
        *adWait = false;
        if (completed && self) self->SendLog(SendDay::Always, LogEvents::LogINTEnd());
    }));
    auto answered = Engine::WaitWhile([adWait] { return *adWait; });
    co_await answered;
}

void GameSceneManager::Reload(bool win) {
    // Records the result before the scene change, since the next scene's Awake reports to RunTally
    // that a new scene has started.
    RunTally::Decided(win);
    // The active scene is loaded again by name; its new DependencyInjector then builds the stage
    // from the saved StageID.
    const std::string scene = Engine::SceneManager::Get().ActiveScene().Name();
    HXUL::Manager::LoadingManager* loading = Loading();
    if (loading == nullptr) {
        Engine::Debug::LogWarning("no loading manager: the scene reloads without a fade");
        Engine::SceneManager::Get().LoadScene(scene);
        return;
    }
    // Started on the loading manager, the change outlives this scene.
    loading->StartRoutine(loading->BeginChangeScene(scene, std::nullopt, RELOAD_FADE_SECONDS, true));
    loading->HideLoading();
}

// The setting is checked at each pulse, so switching vibration off also silences a loop that is
// already running.
void GameSceneManager::Vibrate(std::int64_t androidVibrateMilliSeconds, int iosSoundID) {
    if (User::Data::IsVibrationActive) HXUL::Utils::Vibrator::Vibrate(androidVibrateMilliSeconds, iosSoundID);
}

// Repeats the pulse for a limited totalTime. activeTime is the length of one pulse in
// milliseconds, while interval and totalTime go to the timer routine.
Engine::RoutineHandle GameSceneManager::VibrateLoop(int activeTime, int iosID, float interval,
                                                    float totalTime) {
    return StartRoutine(
        Util::TickCoroutine(totalTime, interval, [activeTime, iosID] { Vibrate(activeTime, iosID); }));
}

// Repeats the pulse with no total time, until StopManualVibrate. Only the newest handle is kept,
// so stop one loop before starting another.
void GameSceneManager::ManualVibrate(std::int64_t activeTime, int iosID, float interval) {
    _vibrateCoroutine = StartRoutine(
        Util::SetIntervalCoroutine(interval, [activeTime, iosID] { Vibrate(activeTime, iosID); }));
}

void GameSceneManager::StopManualVibrate() {
    if (_vibrateCoroutine) StopRoutine(_vibrateCoroutine);
}

void GameSceneManager::StampAndSave() {
    User::Data::LastQuitDateTime = Engine::DateTime::Now().ToString();
    User::Data::StaticSave();
}

// Stamps the time on pausing as well as on quitting, because a mobile system may end a paused app
// without a quit call. Resuming writes nothing, which leaves the time of leaving in place.
void GameSceneManager::OnApplicationPause(bool pause) {
    if (pause) StampAndSave();
}

void GameSceneManager::OnApplicationQuit() {
    StampAndSave();
}

void GameSceneManager::OnDestroy() {
    // Clears Inst only while it still points here; the driver of the next scene may already have
    // put itself there.
    if (Inst.Get() == this) Inst = nullptr;
}

}  // namespace Assets::MainGame
