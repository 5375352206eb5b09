// The shared service object.
#include "shell/common/HXCommon.h"

#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/DeviceServices.h"
#include "platform/store/KeyValueStore.h"
#include "platform/util/DateTime.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/LocalPushNotification.h"
#include "shell/loading/LoadingManager.h"
#include "shell/prefs/Prefs.h"
#include "shell/prefs/SaveLoadManager.h"
#include "shell/resources/ResourceManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/NTP.h"
#include "shell/time/TimeManager.h"
#include "shell/time/TimerManager.h"

namespace {

using HXUL::Utils::NTP;

// Brings up the shared services and keeps the application record stored. The runtime hook resets
// the static state and loads "Common"; Awake then claims the instance, and Start runs a routine
// that gathers the managers, loads the record and asks NTP for the time. The answer sets
// Initialized, which releases those waiting in Init. From then on LateUpdate and
// OnApplicationPause save the record while "MainGame" is the active scene, and a resume also
// refreshes the clock. Times are Unix seconds, with the device clock used when NTP gives none.
std::int64_t DeviceClock() {
    return NTP::ToUnixTime(Engine::DateTime::Now());
}

std::string Describe(const std::optional<std::int64_t>& seconds) {
    return seconds ? std::to_string(*seconds) : "none";
}

}  // namespace

void HXCommon::RuntimeInitializeOnLoad() {
    _inst = nullptr;
    // A runtime stands for one process of the game.
    _isInitNotification = false;
    _isAttributionStarted = false;
    if (Engine::SceneManager::Get().ActiveScene().Name() == HXAppDefine::SceneName::Common) return;
    Engine::Debug::Log("Load Common-Scene.");
    Engine::SceneManager::Get().LoadSceneNow(std::string(HXAppDefine::SceneName::Common),
                                             Engine::LoadSceneMode::Additive);
}

Engine::Routine HXCommon::Init() {
    // This wait has to come first, because the next condition dereferences Inst().
    co_await Engine::WaitWhile([] { return Inst() == nullptr; });
    co_await Engine::WaitWhile([] { return !Inst()->Initialized; });
}

bool HXCommon::InMainGame() {
    return Engine::SceneManager::Get().ActiveScene().Name() == HXAppDefine::SceneName::MainGame;
}

void HXCommon::Awake() {
    if (_inst.Get() != nullptr && _inst.Get() != this) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    _inst = this;
    for (const auto& object : _dontDestroyOnLoads) {
        // A handle whose object is already gone tests false and is skipped.
        if (object) Engine::DontDestroyOnLoad(*object);
    }
    Initialized = false;
    _isSaving = false;
    _elapsedTimeSecond = 0.f;
}

void HXCommon::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here; the comparison keeps it from clearing the
    // first instance's handle.
    if (_inst.Get() == this) _inst = nullptr;
}

void HXCommon::Start() {
    // Keeps a duplicate that still reaches Start from running the start-up a second time.
    if (_inst.Get() == this) StartRoutine(StartUp());
}

// The managers are awaited before their pointers are cached, since they may wake later than this
// object. The routine itself ends without setting Initialized; that happens in the NTP callback,
// so the public pointers and AppData are filled by the time Init returns.
Engine::Routine HXCommon::StartUp() {
    using namespace HXUL::Manager;
    Engine::Time::SetTargetFrameRate(60);
    co_await Engine::WaitUntil([] { return SoundManager::Inst() != nullptr; });
    co_await Engine::WaitUntil([] { return TimeManager::Inst() != nullptr; });
    co_await Engine::WaitUntil([] { return AdsManager::Inst() != nullptr; });
    co_await Engine::WaitUntil([] { return LoadingManager::Inst() != nullptr; });
    co_await Engine::WaitUntil([] { return AnalyticsManager::Inst() != nullptr; });
    TimeManager = TimeManager::Inst();
    AdsManager = AdsManager::Inst();
    LoadingManager = LoadingManager::Inst();
    AnalyticsManager = AnalyticsManager::Inst();
    ResourceManager = &RequireComponent<HXUL::Manager::ResourceManager>();
    RequireComponent<SaveLoadManager>();
    TimerManager = &RequireComponent<HXUL::Manager::TimerManager>();
    // Must run before the NTP request: the callback writes the launch time into AppData, and a
    // later load would overwrite it.
    LoadOrCreateAppData();

    _ntp = &RequireComponent<NTP>();
    // The callback holds a handle rather than this, because the answer can arrive after the object
    // has been destroyed.
    const Engine::Handle<HXCommon> self(this);
    _ntp->GetTimestamp([self](std::optional<std::int64_t> seconds) {
        if (!self) return;
        HXCommon& common = *self;
        Engine::Debug::Log("NTP start-up answer: " + Describe(seconds));
        // An empty answer falls back to the device clock, so Initialized is still set. The new
        // launch time exists only in memory until the next SaveAppData.
        common.AppData.LastLaunchTimeUnix = seconds.value_or(DeviceClock());
        if (common.TimeManager != nullptr)
            common.TimeManager->SetStartTimeUnix(common.AppData.LastLaunchTimeUnix);
        HXUL::Manager::AnalyticsManager::SendLogEvent(
            "test", Engine::AnalyticsParameter("score", std::int64_t{12345}));
        common.Initialized = true;
    });
}

void HXCommon::LoadOrCreateAppData() {
    // Setting the key also unlocks SaveAppData, which refuses to write while it is empty; the
    // fresh-record path below depends on that.
    _appDataKey = std::string(HXAppDefine::APP_DATA_KEY);
    if (HXUL::Utils::Prefs::Check(_appDataKey)) {
        if (std::optional<HXAppData> loaded = HXUL::Utils::Prefs::Load<HXAppData>(_appDataKey)) {
            AppData = *loaded;
            return;
        }
        // The fresh record replaces it, so keep the damaged text where someone can still look at it.
        Engine::KeyValueStore& store = Engine::KeyValueStore::Current();
        // The time suffix keeps copies from different starts apart: at 1700000000 the key is
        // "app_data_dev_damaged_1700000000".
        const std::string aside = _appDataKey + "_damaged_" + std::to_string(DeviceClock());
        store.SetString(aside, store.GetString(_appDataKey));
        Engine::Debug::LogWarning("HXCommon: the application record could not be read; it is kept under \"" +
                                  aside + "\" and a fresh one replaces it");
    }
    // NTP has not been asked yet, so the device clock stands in; the start-up answer later
    // replaces this value in memory.
    AppData = HXAppData::CreateNew(DeviceClock());
    SaveAppData();
}

void HXCommon::SaveAppData() {
    // Until the record is loaded, AppData holds defaults that must not overwrite the stored one.
    if (_appDataKey.empty()) {
        Engine::Debug::LogWarning("SaveAppData->[skip]the application record is not loaded yet");
        return;
    }
    if (_isSaving) {
        Engine::Debug::Log("SaveAppData->[skip]now saving!!");
        return;
    }
    Engine::Debug::Log("SaveAppData->saving!!!");
    _isSaving = true;
    // The destructor lowers the flag on every way out, including an exception from the Prefs
    // calls. Left raised, it would make each later save skip itself.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{_isSaving};
    HXUL::Utils::Prefs::SetData(_appDataKey, AppData);
    HXUL::Utils::Prefs::Save();
}

// Removes only the stored copy. AppData and the key stay as they are, so the next save stores the
// record again.
void HXCommon::DeleteAppData() {
    HXUL::Utils::Prefs::Delete(_appDataKey);
}

void HXCommon::LateUpdate() {
    if (!InMainGame()) return;
    // Time spent in other scenes does not count towards the interval, and the overshoot is
    // dropped: 9.99 s plus a 0.03 s frame saves at 10.02 s and restarts from 0, not 0.02.
    _elapsedTimeSecond += Engine::Time::DeltaTime();
    if (_elapsedTimeSecond < HXAppDefine::AUTO_SAVE_INTERVAL_SECOND) return;
    _elapsedTimeSecond = 0.f;
    SaveAppData();
}

void HXCommon::OnApplicationPause(bool paused) {
    if (!InMainGame()) return;
    if (paused) {
        Engine::Debug::Log("バックグラウンドに行った");
        // Rescheduling on pause and again on resume restarts the countdown, so the reminders are
        // measured from the latest switch.
        ScheduleLocalNotifications();
        // A paused application may be ended by the system without further notice, so the record is
        // stored now instead of waiting for the automatic save.
        SaveAppData();
        return;
    }
    Engine::Debug::Log("復帰した");
    ScheduleLocalNotifications();
    ConnectAttribution();
    // When the pause came from an ad that is still showing, the clock is not refreshed;
    // notifications and attribution have been handled by then.
    if (AdsManager != nullptr && AdsManager->IsShowing()) {
        Engine::Debug::Log("再生中");
        return;
    }
    // Empty until StartUp has reached its NTP step.
    if (!_ntp) return;
    const Engine::Handle<HXCommon> self(this);
    _ntp->GetTimestamp([self](std::optional<std::int64_t> seconds) {
        if (!self) return;
        Engine::Debug::Log("NTP resume answer: " + Describe(seconds));
        // Unlike the start-up answer, this one moves only the current time; LastLaunchTimeUnix
        // keeps the value from the launch.
        if (self->TimeManager != nullptr)
            self->TimeManager->SetCurrentTimeUnix(seconds.value_or(DeviceClock()));
    });
}

void HXCommon::ScheduleLocalNotifications() {
    using HXUL::Utils::LocalPushNotification;
    constexpr int COUNT = 7;
    // The first comes ten minutes short of twelve hours.
    constexpr int FIRST_SECONDS = HXAppDefine::LocalNotification::LOCAL_NOTIFICATION_TIME_SECOND - 600;
    // Without clearing first, each pause and resume would add seven more reminders.
    LocalPushNotification::AllClear();
    for (int badge = 1; badge <= COUNT; ++badge) {
        // With 43200 s steps the first delay is 42600 s, the second 85800 s and the seventh 42600
        // + 6 * 43200 = 301800 s. The last argument names the channel "1" that
        // InitializeLocalNotification registers.
        LocalPushNotification::AddSchedule(
            "Money is overflowing from the factory!", "Let's collect it!", badge,
            FIRST_SECONDS + (badge - 1) * HXAppDefine::LocalNotification::LOCAL_NOTIFICATION_TIME_SECOND,
            "1");
    }
}

void HXCommon::InitializeLocalNotification() {
    // The flag is static, so a replacement instance does not register again;
    // RuntimeInitializeOnLoad resets it.
    if (_isInitNotification) return;
    HXUL::Utils::LocalPushNotification::RegisterChannel("1", "アプリ名（チャンネル名)", "テスト");
    StartRoutine(AuthorizationRequest());
    _isInitNotification = true;
}

Engine::Routine HXCommon::AuthorizationRequest() {
    co_await Engine::NextFrame();
}

void HXCommon::InitializeAttribution(const std::function<void()>& callback) {
    if (!_isAttributionStarted) {
        Engine::DeviceServices::Get().Attribution().Connect(HXAppDefine::ATTRIBUTION_KEY());
        // Also enables ConnectAttribution, which does nothing on a resume until this has been set.
        _isAttributionStarted = true;
    }
    if (callback) callback();
}

void HXCommon::ConnectAttribution() {
    if (_isAttributionStarted)
        Engine::DeviceServices::Get().Attribution().Connect(HXAppDefine::ATTRIBUTION_KEY());
}
