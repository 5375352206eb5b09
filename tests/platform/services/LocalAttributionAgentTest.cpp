// The desktop attribution and analytics services record what they were asked, never an account key.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/services/LocalAnalyticsAgent.h"
#include "platform/services/LocalAttributionAgent.h"
#include "support/TempDir.h"

// Checks that the desktop attribution service notes each connect but only whether a key was given,
// and that the analytics service returns the user settings it was handed.
TEST(LocalAttributionAgent, RecordsEachConnectWithoutTheKey) {
    Engine::LogCapture capture;
    Engine::LocalAttributionAgent agent;
    agent.Connect("0123456789abcdef0123456789abcdef");
    agent.Connect("");
    ASSERT_EQ(agent.Connections().size(), 2u);
    EXPECT_TRUE(agent.Connections()[0].keyGiven);
    EXPECT_FALSE(agent.Connections()[1].keyGiven);
    // The key is one 16-character half repeated, so searching for the half also catches a
    // shortened key in the log.
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos);
}

TEST(LocalAnalyticsAgent, KeepsTheUserSettings) {
    TestSupport::TempDir dir;
    Engine::LocalAnalyticsAgent agent(dir.Path());
    agent.SetAnalyticsCollectionEnabled(true);
    agent.SetUserProperty("sign_up_method", "Google");
    agent.SetUserId("id");
    agent.SetSessionTimeoutDuration(std::chrono::minutes(30));
    // The values are read back from the same agent; nothing here requires them to outlast it.
    EXPECT_TRUE(agent.CollectionEnabled());
    EXPECT_EQ(agent.UserProperties().at("sign_up_method"), "Google");
    EXPECT_EQ(agent.UserId(), "id");
    EXPECT_EQ(agent.SessionTimeout(), std::chrono::minutes(30));
}
