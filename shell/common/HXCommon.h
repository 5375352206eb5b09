// The shared service object: one access point to the managers of "Common", and the application record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "shell/common/HXAppData.h"
#include "toolkit/behaviour/ComponentBase.h"

namespace Engine {
class GameObject;
}

namespace HXUL::Manager {
class AdsManager;
class AnalyticsManager;
class LoadingManager;
class ResourceManager;
class TimeManager;
class TimerManager;
}  // namespace HXUL::Manager

namespace HXUL::Utils {
class NTP;
}

class HXSystemMessageManager;

// The first instance wins; a later one destroys its object. Initialized turns true once the managers are
// up, the record is loaded or made, and the first trusted-time answer (or its failure) has set the clock.
class HXCommon : public HXUL::Behaviour::ComponentBase {
  public:
    static HXCommon* Inst() { return _inst.Get(); }
    // At runtime start, before the first scene: loads "Common" additively unless it is the active scene.
    static void RuntimeInitializeOnLoad();
    // Waits until the instance exists and is initialised.
    static Engine::Routine Init();

    HXUL::Manager::TimeManager* TimeManager = nullptr;
    HXUL::Manager::AdsManager* AdsManager = nullptr;
    HXUL::Manager::LoadingManager* LoadingManager = nullptr;
    HXUL::Manager::AnalyticsManager* AnalyticsManager = nullptr;
    // Never assigned: the message manager has its own accessor.
    HXSystemMessageManager* SystemMessageManager = nullptr;
    HXUL::Manager::ResourceManager* ResourceManager = nullptr;
    HXUL::Manager::TimerManager* TimerManager = nullptr;
    bool Initialized = false;
    HXAppData AppData;

    // Objects of "Common" that survive scene changes; set by the scene.
    void AddDontDestroyOnLoad(Engine::GameObject& object) { _dontDestroyOnLoads.emplace_back(&object); }

    void SaveAppData();
    void DeleteAppData();
    // Registers the notification channel once per process.
    void InitializeLocalNotification();
    // Starts install attribution once per process, then runs the callback (every time).
    void InitializeAttribution(const std::function<void()>& callback);
    // Reconnects attribution when it was started.
    void ConnectAttribution();

  protected:
    void Awake() override;
    void Start() override;
    // The automatic save, after every per-frame step.
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    Engine::Routine StartUp();
    void LoadOrCreateAppData();
    // Seven reminders, twelve hours apart, replacing whatever was scheduled.
    static void ScheduleLocalNotifications();
    static Engine::Routine AuthorizationRequest();
    static bool InMainGame();

    static inline Engine::Handle<HXCommon> _inst;
    static inline bool _isInitNotification = false;
    static inline bool _isAttributionStarted = false;

    std::vector<Engine::Handle<Engine::GameObject>> _dontDestroyOnLoads;
    std::string _appDataKey;
    Engine::Handle<HXUL::Utils::NTP> _ntp;
    bool _isSaving = false;
    float _elapsedTimeSecond = 0.f;
};
