// The start-up path: "Common" comes up, the record is loaded or made, trusted time answers or fails,
// and the launch scene changes to the game behind the logo; pauses save only in the game scene.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalAttributionAgent.h"
#include "platform/services/LocalNotificationAgent.h"
#include "platform/services/ScriptedAdAgent.h"
#include "platform/services/ScriptedAnalyticsAgent.h"
#include "platform/store/KeyValueStore.h"
#include "platform/util/DateTime.h"
#include "services/ads/AdsManager.h"
#include "shell/ApplicationStart.h"
#include "shell/common/HXCommon.h"
#include "shell/loading/LoadingManager.h"
#include "shell/prefs/Prefs.h"
#include "shell/prefs/SaveLoadManager.h"
#include "shell/time/NTP.h"
#include "shell/time/TimeManager.h"
#include "support/TimeStampServer.h"

namespace {

using HXUL::Manager::LoadingManager;

// Stands in for the game scene: once the services are there it fades the cover out, as the stage driver does.
class TitleShown : public Engine::Component {
  public:
    // Static, so the count outlives the scene objects and the runtime. The fixture's constructor
    // sets it back to zero but Launch does not, so after a second launch in one test TitleIsShown
    // would still hold from the first.
    static inline int shown = 0;

  protected:
    void Start() override { StartRoutine(Ready()); }

  private:
    // The null test comes first in the condition because this scene's code may run before HXCommon
    // exists. The count goes up after the fade-out has been awaited to its end, so a shown title
    // also means that the scene change is over.
    Engine::Routine Ready() {
        co_await Engine::WaitUntil(
            [] { return HXCommon::Inst() != nullptr && HXCommon::Inst()->LoadingManager; });
        co_await HXCommon::Inst()->LoadingManager->EndChangeScene(0.5f);
        ++shown;
    }
};

// Plays process starts against one store. The store belongs to the fixture and the runtime is
// replaced by Launch, so what one launch saved is there for the next, while scene objects and
// managers are built anew.
class StartUpTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.f / 60.f;

    // The store has to be current before a launch, since the record is read during start-up. The
    // builder registered for "MainGame" makes a scene with nothing but TitleShown, so reaching the
    // game needs no real stage.
    StartUpTest() {
        Engine::KeyValueStore::SetCurrent(&_store);
        Engine::SceneManager::RegisterBuilder("MainGame", [](Engine::Scene&) {
            Engine::GameObject::Create("GameSceneManager").AddComponent<TitleShown>();
        });
        TitleShown::shown = 0;
    }
    // The runtime goes first, while the store is still current, so no component is left alive when
    // the current store becomes null. The time endpoint is static state and would otherwise carry
    // over into later tests of the process.
    ~StartUpTest() override {
        _runtime.reset();
        HXUL::Utils::NTP::SetEndpoint(std::nullopt);
        Engine::KeyValueStore::SetCurrent(nullptr);
    }

    // A fresh process start on the same store.
    void Launch(std::optional<std::string> endpoint = std::nullopt,
                ApplicationStart::Settings settings = {}) {
        _runtime.reset();
        _runtime.emplace();
        // The endpoint argument replaces whatever the settings hold, so a test that passes both
        // has to give its server address as the first argument.
        settings.timeEndpoint = std::move(endpoint);
        ApplicationStart::Run(settings);
    }

    // Steps in real time (answers come from another thread) until the condition holds.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 10.0) {
        // The limit is real time, while the game's time moves by one sixtieth of a second per
        // step. Half a second of fading is 30 steps and needs just 6 ms of sleeping plus the work
        // itself. The condition is tested before the first step, so one that already holds costs
        // no frame.
        const auto start = std::chrono::steady_clock::now();
        while (!condition()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds))
                return false;
            _runtime->Step(FRAME);
            // Gives the thread that answers time requests a chance to run; without the pause the
            // loop would race through game time while the answer is still on its way.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    static bool Initialized() { return HXCommon::Inst() != nullptr && HXCommon::Inst()->Initialized; }
    static bool TitleIsShown() { return TitleShown::shown > 0; }
    // Reads the store afresh instead of HXCommon's copy in memory, so a difference between the two
    // shows what has not been saved yet.
    static std::optional<HXAppData> StoredRecord() {
        return HXUL::Utils::Prefs::Load<HXAppData>("app_data_dev");
    }
    static std::string ActiveScene() { return Engine::SceneManager::Get().ActiveScene().Name(); }
    static Engine::DeviceServices& Services() { return Engine::DeviceServices::Get(); }
    static const std::vector<Engine::LocalNotificationAgent::Scheduled>& Scheduled() {
        return Services().As<Engine::LocalNotificationAgent>()->List();
    }
    // Copies the names in the order of the agent's list, so positions in the result can be
    // compared to check which event came first.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Services().As<Engine::ScriptedAnalyticsAgent>()->events)
            names.push_back(event.name);
        return names;
    }

    Engine::KeyValueStore _store;
    std::optional<Engine::Runtime> _runtime;
    // Built with the fixture, before a test can call Launch, so it also holds the lines logged
    // while the application starts. Tests that look for a later line call Clear first.
    Engine::LogCapture _log;
};

TEST_F(StartUpTest, FirstLaunchWritesAFreshRecordBeforeAskingTheTimeThenShowsTheGame) {
    // Launch steps no frame, so the two checks after it see the state that ApplicationStart::Run
    // leaves behind by itself.
    Launch();
    EXPECT_EQ(ActiveScene(), "AppLaunch");
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Debug, "Load Common-Scene."));
    // The record is made as soon as the managers are up; the time answer comes a frame later.
    ASSERT_TRUE(StepUntil([] { return HXCommon::Inst()->ResourceManager != nullptr; }));
    EXPECT_FALSE(Initialized());
    // Saving from the queue waits for the trusted clock.
    ASSERT_NE(HXUL::Manager::SaveLoadManager::Inst(), nullptr);
    EXPECT_FALSE(HXUL::Manager::SaveLoadManager::Inst()->Initialized());
    const std::optional<HXAppData> first = StoredRecord();
    ASSERT_TRUE(first.has_value());
    // The fresh record must be flushed and not merely set, or a process ended at this point would
    // lose the new UUID.
    EXPECT_FALSE(_store.HasPendingWrites());
    EXPECT_EQ(first->UUID.size(), 36u);
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters. The hyphens stand at 8,
    // 13, 18 and 23, so index 14 is the version digit, and 4 marks a random UUID.
    EXPECT_EQ(first->UUID[14], '4');
    EXPECT_EQ(first->SoundBGMVolume, 70);
    EXPECT_EQ(first->SoundSEVolume, 100);

    ASSERT_TRUE(StepUntil(TitleIsShown));
    EXPECT_EQ(ActiveScene(), "MainGame");
    EXPECT_FALSE(LoadingManager::Inst()->IsLoading());
    EXPECT_FALSE(LoadingManager::Inst()->IsAppLaunch);
    EXPECT_EQ(LoadingManager::Inst()->CurrentName(), "MainGame");
    // The active scene was "AppLaunch", but the loading manager keeps its own names and starts
    // with "Title" as the current one, so that is what becomes the previous name.
    EXPECT_EQ(LoadingManager::Inst()->PreviousName(), "Title");
    EXPECT_TRUE(HXUL::Manager::TimeManager::Inst()->Initialized());
    EXPECT_TRUE(HXUL::Manager::SaveLoadManager::Inst()->Initialized());
    const auto& events = Services().As<Engine::ScriptedAnalyticsAgent>()->events;
    const auto test =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "test"; });
    ASSERT_NE(test, events.end()) << ::testing::PrintToString(EventNames()) << events.size();
    EXPECT_EQ(test->parameters, std::vector<Engine::AnalyticsParameter>{
                                    Engine::AnalyticsParameter("score", std::int64_t{12345})});
    const std::vector<std::string> names = EventNames();
    // A missing name gives names.size(), which is larger than the position of a name that was
    // found. The last check proves that the third event exists, and the two strict comparisons
    // before it then prove the same for the others.
    const auto first_of = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(first_of("test"), first_of("app_launch_start_loading"));
    EXPECT_LT(first_of("app_launch_start_loading"), first_of("app_launch_end_loading_no_loading_icon"));
    EXPECT_LT(first_of("app_launch_end_loading_no_loading_icon"), static_cast<long>(names.size()));
}

TEST_F(StartUpTest, AccountKeysComeFromTheSettingsAndAreNeverLogged) {
    // The keys go in through the settings; their leading nullopt is the endpoint, which Launch
    // overwrites in any case.
    Launch(std::nullopt, {std::nullopt, "ads-key-0123456789", "attribution-key-0123456789abcdef"});
    ASSERT_TRUE(StepUntil(TitleIsShown));
    EXPECT_EQ(HXAppDefine::ADS_APP_KEY(), "ads-key-0123456789");
    EXPECT_EQ(HXAppDefine::ATTRIBUTION_KEY(), "attribution-key-0123456789abcdef");
    for (const auto& line : _log.Lines()) {
        // The searched text is a part common to both keys, so one search per line finds either of
        // them, even if a line held just a piece of the key around it.
        EXPECT_EQ(line.text.find("key-0123456789"), std::string::npos) << line.text;
    }
    // The keys are read through static functions, so a launch without them has to clear what the
    // previous launch left.
    Launch();
    EXPECT_EQ(HXAppDefine::ATTRIBUTION_KEY(), "");
}

TEST_F(StartUpTest, SecondLaunchKeepsTheRecordAndTakesTheTrustedTime) {
    Launch();
    ASSERT_TRUE(StepUntil(Initialized));
    const HXAppData first = *StoredRecord();
    // Changes a field away from its default of 70, so the second launch can tell a loaded record
    // from a newly made one.
    HXCommon::Inst()->AppData.SoundBGMVolume = 30;
    HXCommon::Inst()->SaveAppData();

    // The server stands for trusted time with a value far from the device clock, so the range
    // checked below cannot be met by falling back to the device.
    TimeStampServer server("1700000000.25");
    Launch(server.Base());
    ASSERT_TRUE(StepUntil(Initialized));
    const HXAppData& second = HXCommon::Inst()->AppData;
    EXPECT_EQ(second.UUID, first.UUID);
    EXPECT_EQ(second.SoundBGMVolume, 30);
    EXPECT_EQ(second.SoundSEVolume, 100);
    EXPECT_GE(second.LastLaunchTimeUnix, 1700000000);
    // Leaves two seconds for the time that passes between the answer and the launch time being
    // taken on a slow machine.
    EXPECT_LE(second.LastLaunchTimeUnix, 1700000002);
    EXPECT_EQ(HXUL::Manager::TimeManager::Inst()->GetCurrentTimeUnix(), second.LastLaunchTimeUnix);
    // Not saved at the answer: the next automatic save writes the launch time.
    EXPECT_EQ(StoredRecord()->LastLaunchTimeUnix, first.LastLaunchTimeUnix);
}

TEST_F(StartUpTest, NoNetworkStillInitialisesWithTheDeviceClock) {
    // Nothing listens on port 1.
    Launch("http://127.0.0.1:1");
    ASSERT_TRUE(StepUntil(TitleIsShown));
    // Read after start-up has finished, so it lies slightly later than the recorded launch time;
    // the tolerance of two seconds covers the gap.
    const std::int64_t device = HXUL::Utils::NTP::ToUnixTime(Engine::DateTime::Now());
    EXPECT_NEAR(static_cast<double>(HXCommon::Inst()->AppData.LastLaunchTimeUnix),
                static_cast<double>(device), 2.0);
    EXPECT_TRUE(HXUL::Manager::TimeManager::Inst()->Initialized());
}

TEST_F(StartUpTest, DamagedRecordIsKeptAsideAndReplaced) {
    // The elements are never closed, so the text cannot be parsed and the load has to take the
    // path for a damaged record.
    _store.SetString("app_data_dev", "<HXAppData><UUID>broken");
    Launch();
    ASSERT_TRUE(StepUntil(Initialized));
    EXPECT_EQ(StoredRecord()->UUID.size(), 36u);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "could not be read"));
    // The key of the kept copy has an ending that the test cannot know beforehand, so it is taken
    // from the log line that names it.
    int kept = 0;
    for (const auto& line : _log.Lines()) {
        const auto at = line.text.find("\"app_data_dev_damaged_");
        if (at == std::string::npos) continue;
        // The match begins at the opening quote, so the key starts one character later and ends
        // before the next quote. With quotes at 10 and 40 the key is the 29 characters from 11 on.
        const std::string key = line.text.substr(at + 1, line.text.find('"', at + 1) - at - 1);
        EXPECT_EQ(_store.GetString(key), "<HXAppData><UUID>broken");
        ++kept;
    }
    // Exactly one copy: the damaged text is put aside once and the fresh record does not go the
    // same way.
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(_store.HasPendingWrites());
}

TEST_F(StartUpTest, NothingIsSavedBeforeTheRecordIsLoaded) {
    _store.SetString("app_data_dev", "<HXAppData><UUID>kept</UUID></HXAppData>");
    _store.Save();
    Launch();
    // No frame has run since Launch, so AppData does not hold the stored record yet. A save that
    // went through here would replace the player's record with defaults.
    HXCommon::Inst()->SaveAppData();
    EXPECT_EQ(_store.GetString("app_data_dev"), "<HXAppData><UUID>kept</UUID></HXAppData>");
    ASSERT_TRUE(StepUntil(Initialized));
    EXPECT_EQ(HXCommon::Inst()->AppData.UUID, "kept");
}

TEST_F(StartUpTest, PausingInTheLaunchSceneWritesNothing) {
    // Holding the answer back for 300 ms keeps start-up in the launch scene, so the pause arrives
    // after the record exists but before the game is shown.
    TimeStampServer slow([](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        response.set_content("1700000000", "text/plain");
    });
    Launch(slow.Base());
    ASSERT_TRUE(StepUntil([] { return HXCommon::Inst()->ResourceManager != nullptr; }));
    // Making the fresh record may log a save of its own; clearing here means that a SaveAppData
    // line found later can come only from the pause.
    _log.Clear();
    const std::string before = _store.GetString("app_data_dev");
    _runtime->SendApplicationPause(true);
    _runtime->SendApplicationPause(false);
    EXPECT_EQ(ActiveScene(), "AppLaunch");
    EXPECT_FALSE(_store.HasPendingWrites());
    EXPECT_EQ(_store.GetString("app_data_dev"), before);
    EXPECT_FALSE(_log.Contains(Engine::LogLevel::Debug, "SaveAppData"));
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(StartUpTest, PausingInTheGameSavesTheRecordAndSchedulesSevenReminders) {
    Launch();
    ASSERT_TRUE(StepUntil(TitleIsShown));
    // Changed in memory alone, so the value 55 can reach the store only through the save that the
    // pause makes.
    HXCommon::Inst()->AppData.SoundSEVolume = 55;
    _log.Clear();
    _runtime->SendApplicationPause(true);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Debug, "バックグラウンドに行った"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Debug, "SaveAppData->saving!!!"));
    EXPECT_EQ(StoredRecord()->SoundSEVolume, 55);
    EXPECT_FALSE(_store.HasPendingWrites());
    const auto& scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 7u);
    const Engine::DateTime now = Engine::DateTime::Now();
    for (int i = 0; i < 7; ++i) {
        const auto& notification = scheduled[i].notification;
        EXPECT_EQ(notification.number, i + 1);
        EXPECT_EQ(notification.title, "Money is overflowing from the factory!");
        EXPECT_EQ(notification.text, "Let's collect it!");
        EXPECT_EQ(scheduled[i].channelId, "1");
        // The first reminder comes after 42600 s, 11 h 50 min, and the others follow at steps of
        // 43200 s, 12 h. The second is due at 85800 s and the seventh at 301800 s, 83 h 50 min.
        // The clock is read after scheduling, hence the tolerance.
        EXPECT_NEAR(notification.fireTime.SecondsSince(now), 42600.0 + 43200.0 * i, 2.0);
    }
    // Resuming replaces them and reconnects the attribution started by the game scene.
    HXCommon::Inst()->InitializeAttribution(nullptr);
    _runtime->SendApplicationPause(false);
    // Still seven and not fourteen, which shows that the old reminders were dropped before new
    // ones were scheduled.
    EXPECT_EQ(Scheduled().size(), 7u);
    // One connection comes from InitializeAttribution, which also takes an empty callback, and the
    // second from the resume.
    EXPECT_EQ(Services().As<Engine::LocalAttributionAgent>()->Connections().size(), 2u);
}

TEST_F(StartUpTest, ResumeRefreshesTheClockUnlessAnAdvertisementIsShowing) {
    int answers = 0;
    TimeStampServer server([&](const httplib::Request&, httplib::Response& response) {
        // The first answer and the later ones lie 100 million seconds apart, so the clock's value
        // alone tells which answer it took.
        response.set_content(++answers == 1 ? "1700000000" : "1800000000", "text/plain");
    });
    Launch(server.Base());
    ASSERT_TRUE(StepUntil(TitleIsShown));
    auto& clock = *HXUL::Manager::TimeManager::Inst();
    ASSERT_LT(clock.GetCurrentTimeUnix(), 1700000100);

    Services().As<Engine::ScriptedAdAgent>()->rewardedVideoAvailable = true;
    auto& ads = *HXUL::Manager::AdsManager::Inst();
    // The routine runs up to its first wait inside StartRoutine, so the advertisement counts as
    // showing before a frame is stepped.
    ads.StartRoutine(ads.ShowRewardedVideo([](bool) {}));
    ASSERT_TRUE(ads.IsShowing());
    // The advertisement shows the loading icon through the loading manager.
    EXPECT_TRUE(Engine::GameObject::Find("Loading") != nullptr);
    _runtime->SendApplicationPause(true);
    _runtime->SendApplicationPause(false);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Debug, "再生中"));
    // Half a second of frames after the resume; an unchanged clock and a single answer show that
    // the time was not asked for again.
    _runtime->StepFrames(30, FRAME);
    EXPECT_LT(clock.GetCurrentTimeUnix(), 1700000100);
    EXPECT_EQ(answers, 1);

    // Closing the advertisement ends the routine a little later, so the test waits for IsShowing
    // to fall before it resumes again. Otherwise this resume could be skipped like the one before.
    Services().As<Engine::ScriptedAdAgent>()->RewardedVideoAdClosed.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !ads.IsShowing(); }));
    _runtime->SendApplicationPause(false);
    ASSERT_TRUE(StepUntil([&] { return clock.GetCurrentTimeUnix() >= 1800000000; }));
    EXPECT_LT(clock.GetCurrentTimeUnix(), 1800000003);
}

TEST_F(StartUpTest, AttributionStartsOnceAndRunsEveryCallback) {
    Launch(std::nullopt, {std::nullopt, std::nullopt, "attribution-key-0123456789abcdef"});
    ASSERT_TRUE(StepUntil(Initialized));
    // Connecting before attribution has been initialized must do nothing; otherwise the count
    // below would be two.
    HXCommon::Inst()->ConnectAttribution();
    int callbacks = 0;
    HXCommon::Inst()->InitializeAttribution([&] { ++callbacks; });
    // The second call opens no further connection but still runs its callback. Both callbacks have
    // run by the time the calls return, as no frame is stepped before the count is checked.
    HXCommon::Inst()->InitializeAttribution([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    const auto& connections = Services().As<Engine::LocalAttributionAgent>()->Connections();
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_TRUE(connections[0].keyGiven);
}

TEST_F(StartUpTest, RecordIsSavedEveryTenSecondsOnlyInTheGame) {
    Launch();
    ASSERT_TRUE(StepUntil(Initialized));
    HXCommon::Inst()->AppData.SoundBGMVolume = 12;
    // The half second of fade-in in the launch scene does not count.
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "MainGame"; }));
    _log.Clear();
    // 590 frames are 9.83 s, just short of the interval, and the 20 after them bring it to 610
    // frames or 10.17 s. Ten frames on either side leave room for the frame in which the counting
    // starts.
    _runtime->StepFrames(590, FRAME);
    EXPECT_FALSE(_log.Contains(Engine::LogLevel::Debug, "SaveAppData->saving!!!"));
    _runtime->StepFrames(20, FRAME);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Debug, "SaveAppData->saving!!!"));
    EXPECT_EQ(StoredRecord()->SoundBGMVolume, 12);
}

TEST_F(StartUpTest, ASecondCommonDestroysItsOwnObjects) {
    Launch();
    ASSERT_TRUE(StepUntil(Initialized));
    HXCommon* first = HXCommon::Inst();
    // Loading additively keeps the first Common alive, so two HXCommon objects meet. The frames
    // stepped next give the queued load and the removal of the newcomer time to happen.
    Engine::SceneManager::Get().LoadScene("Common", Engine::LoadSceneMode::Additive);
    _runtime->StepFrames(3, FRAME);
    EXPECT_EQ(HXCommon::Inst(), first);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<HXCommon>().size(), 1u);
}

}  // namespace
