// The analytics bridge: the name limit, parameter forms and start-up after the dependency check.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/ServicesFixture.h"

using HXUL::Manager::AnalyticsManager;
using Status = Engine::AnalyticsAgent::DependencyStatus;

// Checks the bridge between game events and the analytics service using a scripted agent. Events
// go out through static functions that need no manager, while the manager only sets the service
// up. That set-up waits for a dependency check which the test completes by hand, so the state
// before, after and without it can be examined.
class AnalyticsManagerTest : public ServicesFixture {
  protected:
    // The Step lets the component start and ask for the dependency check, which then stays pending
    // until the test completes it.
    AnalyticsManager& Make() {
        auto& manager = Engine::GameObject::Create("analytics").AddComponent<AnalyticsManager>();
        Step();
        return manager;
    }
};

// The limit includes 40 itself. An empty name is refused with its own message, so the two errors
// can be told apart in the log.
TEST_F(AnalyticsManagerTest, NamesOfFortyCharactersPassAndLongerOrEmptyOnesAreDropped) {
    AnalyticsManager::SendLogEvent(std::string(40, 'a'));
    AnalyticsManager::SendLogEvent(std::string(41, 'b'));
    AnalyticsManager::SendLogEvents("", {});
    EXPECT_EQ(SentNames(), std::vector<std::string>{std::string(40, 'a')});
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "SendLogEvent: eventName length error. Must be 40 characters or less."));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "SendLogEvent: eventName is null or empty."));
}

TEST_F(AnalyticsManagerTest, ParametersReachTheServiceAsGiven) {
    AnalyticsManager::SendLogEvent("test", AnalyticsManager::Parameter("score", std::int64_t{12345}));
    const AnalyticsManager::Parameter both[] = {{"a", "text"}, {"b", 2.5}};
    AnalyticsManager::SendLogEvents("pair", both);
    // An assertion that stops the test, because the lines below index both events.
    ASSERT_EQ(Analytics().events.size(), 2u);
    EXPECT_EQ(Analytics().events[0].parameters,
              (std::vector<Engine::AnalyticsParameter>{{"score", std::int64_t{12345}}}));
    // Integer, text and decimal values must arrive with key, value and order unchanged.
    EXPECT_EQ(Analytics().events[1].parameters,
              std::vector<Engine::AnalyticsParameter>(std::begin(both), std::end(both)));
}

TEST_F(AnalyticsManagerTest, SetsTheServiceUpWhenItsDependenciesAreAvailable) {
    AnalyticsManager& manager = Make();
    // Stops here if no check was requested, as there would be nothing to complete.
    ASSERT_TRUE(Analytics().CheckPending());
    EXPECT_FALSE(manager.Initialized());
    Analytics().CompleteDependencyCheck(Status::Available);
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(Analytics().collectionEnabled, true);
    EXPECT_EQ(Analytics().userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"sign_up_method", "Google"}}));
    // The length of a GUID written as 32 hex digits and four hyphens.
    EXPECT_EQ(Analytics().userId.size(), 36u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Debug, "guid: " + Analytics().userId));
    EXPECT_EQ(Analytics().sessionTimeout, std::chrono::minutes(30));
}

TEST_F(AnalyticsManagerTest, FailedCheckLeavesItUnsetButSendsStillReachTheService) {
    AnalyticsManager& manager = Make();
    Analytics().CompleteDependencyCheck(Status::UnavailableMissing);
    EXPECT_FALSE(manager.Initialized());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "UnavailableMissing"));
    // Still empty, which differs from false: the manager never touched the setting.
    EXPECT_FALSE(Analytics().collectionEnabled.has_value());
    // Sending does not depend on Initialized(), so events are passed on even after a failed check.
    AnalyticsManager::SendLogEvent("after");
    EXPECT_EQ(SentNames(), std::vector<std::string>{"after"});
}

TEST_F(AnalyticsManagerTest, CheckEndingAfterTheManagerIsGoneIsHarmless) {
    AnalyticsManager& manager = Make();
    // Destroyed at once and not at the end of a frame, so the manager is really gone when the
    // check completes.
    Engine::DestroyImmediate(&manager.GetGameObject());
    Analytics().CompleteDependencyCheck(Status::Available);
    // Set-up would have switched collection on, so an empty value shows that the late answer was
    // ignored.
    EXPECT_FALSE(Analytics().collectionEnabled.has_value());
}
