// The desktop notification schedule: kept across processes in the data directory, a damaged file set aside.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Debug.h"
#include "platform/services/LocalNotificationAgent.h"
#include "support/TempDir.h"

using Engine::LocalNotificationAgent;

// Checks that notifications and channels written by one agent are found by the next one on the
// same directory, and that a damaged file does not block a start. Successive agents stand in for
// successive processes, with the directory as their only link.
TEST(LocalNotificationAgent, ScheduleSurvivesIntoTheNextProcess) {
    TestSupport::TempDir dir;
    {
        LocalNotificationAgent agent(dir.Path());
        agent.RegisterNotificationChannel(
            {"c", "Name", "About", Engine::NotificationAgent::Importance::High});
        Engine::NotificationAgent::Notification n;
        n.title = "Title";
        n.text = "Text";
        n.number = 3;
        n.fireTime = Engine::DateTime::FromParts(2026, 12, 26, 8, 20);
        n.color = {241.f / 255.f, 71.f / 255.f, 53.f / 255.f, 1.f};
        // Ids count up from 1, and sending the same notification twice makes two entries.
        EXPECT_EQ(agent.SendNotification(n, "c"), 1);
        EXPECT_EQ(agent.SendNotification(n, "c"), 2);
    }
    LocalNotificationAgent next(dir.Path());
    ASSERT_EQ(next.List().size(), 2u);
    EXPECT_EQ(next.List()[1].id, 2);
    EXPECT_EQ(next.List()[0].notification.fireTime, Engine::DateTime::FromParts(2026, 12, 26, 8, 20));
    EXPECT_NEAR(next.List()[0].notification.color.g, 71.f / 255.f, 1e-6f);
    EXPECT_EQ(next.Channels().at(0).importance, Engine::NotificationAgent::Importance::High);
    next.CancelAllNotifications();
    // A third agent reads the directory afresh, proving that the cancelling was saved and not just
    // applied in memory.
    EXPECT_TRUE(LocalNotificationAgent(dir.Path()).List().empty());
}

TEST(LocalNotificationAgent, DamagedFileIsSetAsideAndTheScheduleStartsEmpty) {
    TestSupport::TempDir dir;
    // This is valid JSON, but the entry has an id and no notification, so it cannot be restored.
    std::ofstream(dir.Path() / "notifications.json") << R"({"channels": [], "scheduled": [{"id": 1}]})";
    Engine::LogCapture capture;
    LocalNotificationAgent agent(dir.Path());
    EXPECT_TRUE(agent.List().empty());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "notifications.json.damaged"));
}
