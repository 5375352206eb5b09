// The day-template logger: events wait for the analytics service and go out in the order raised.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/log/LogTemplate.h"
#include "support/ServicesFixture.h"

using HXUL::Log::LogTemplate;
using Status = Engine::AnalyticsAgent::DependencyStatus;

// Raises events through the logger's static calls and reads back what reached the analytics agent.
// Each test adds the analytics component, then the logger, and steps one frame before raising or
// sending anything. Completing the dependency check by hand decides when sending may begin, so a
// test can watch events wait and then leave.
class LogTemplateTest : public ServicesFixture {};

TEST_F(LogTemplateTest, EventsBeforeSetUpAreSentInOrderOnceItIsSetUp) {
    Engine::GameObject::Create("analytics").AddComponent<HXUL::Manager::AnalyticsManager>();
    Engine::GameObject::Create("log").AddComponent<LogTemplate>();
    Step();
    LogTemplate::Retention0(LogTemplate::EvRetention0::SPLASH);
    LogTemplate::All(LogTemplate::EvAll::Test, {{"extra", "x"}});
    LogTemplate::Retention0(LogTemplate::EvRetention0::TITLE);
    Step(2);
    // Frames alone release nothing: two more steps pass and the three events still wait for the
    // dependency check.
    EXPECT_TRUE(Analytics().events.empty());
    EXPECT_EQ(LogTemplate::QueuedCount(), 3u);
    Analytics().CompleteDependencyCheck(Status::Available);
    Step();
    // The play count is cut to two digits: 7 gives Day0_P07_010_Top, and so would 107.
    const std::string title =
        "Day0_P" + fmt::format("{:02}", static_cast<int>(LogTemplate::Data::PlayCount) % 100) + "_010_Top";
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"Day0_P00_010_Sprash", "Day0_TextLog", title}));
    EXPECT_EQ(LogTemplate::QueuedCount(), 0u);
    const auto& parameters = Analytics().events[1].parameters;
    // Four parameters come from the logger itself, and the caller's own pair is appended after
    // them at index 4.
    ASSERT_EQ(parameters.size(), 5u);
    EXPECT_EQ(parameters[0].name, "SessionCount");
    EXPECT_EQ(parameters[4], Engine::AnalyticsParameter("extra", "x"));
    EXPECT_TRUE(Store().HasKey("LOG_SAVE_DATA_StartDay"));
}

TEST_F(LogTemplateTest, GoingToTheBackgroundSendsSessionTimeAndCount) {
    Engine::GameObject::Create("analytics").AddComponent<HXUL::Manager::AnalyticsManager>();
    Engine::GameObject::Create("log").AddComponent<LogTemplate>();
    Step();
    Analytics().CompleteDependencyCheck(Status::Available);
    Step(90);
    Runtime().SendApplicationPause(true);
    ASSERT_EQ(SentNames(), (std::vector<std::string>{"Day0_SessionTime", "Day0_SessionNum"}));
    const auto& seconds = Analytics().events[0].parameters.at(0);
    EXPECT_EQ(seconds.name, "Seconds");
    EXPECT_GE(std::get<double>(seconds.value), 1.0);
    // Seconds travels as a double but holds a whole number.
    EXPECT_EQ(std::get<double>(seconds.value), std::floor(std::get<double>(seconds.value)));
    EXPECT_EQ(Analytics().events[1].parameters.at(0).name, "SessionCount");
    Runtime().SendApplicationPause(false);
    // Returning to the foreground starts a new session time from zero.
    EXPECT_EQ(LogTemplate::SessionTime, 0.f);
}
