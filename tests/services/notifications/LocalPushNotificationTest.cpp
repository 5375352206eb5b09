// Local notifications: the channel, one schedule entry as built, and clearing.
#include <gtest/gtest.h>

#include "platform/services/LocalNotificationAgent.h"
#include "services/notifications/LocalPushNotification.h"
#include "support/ServicesFixture.h"

using HXUL::Utils::LocalPushNotification;

// Calls the static notification functions and inspects what the local agent recorded. Registration
// adds to the agent's channel list, while scheduling adds to a separate list where an entry pairs
// a channel id with the built notification. The tests read both lists directly, so no notification
// has to fire.
class LocalPushNotificationTest : public ServicesFixture {
  protected:
    Engine::LocalNotificationAgent& Agent() { return *Services().As<Engine::LocalNotificationAgent>(); }
};

TEST_F(LocalPushNotificationTest, ChannelIsRegisteredWithHighImportance) {
    LocalPushNotification::RegisterChannel("channel_id", "Tower Runner", "Reminders");
    ASSERT_EQ(Agent().Channels().size(), 1u);
    EXPECT_EQ(Agent().Channels()[0].name, "Tower Runner");
    EXPECT_EQ(Agent().Channels()[0].description, "Reminders");
    EXPECT_EQ(Agent().Channels()[0].importance, Engine::NotificationAgent::Importance::High);
}

TEST_F(LocalPushNotificationTest, ScheduleIsBuiltAsTheGameAsks) {
    // Taken before the call, so the measured delay can only exceed 42600 seconds by the time the
    // call itself takes, which the two-second tolerance absorbs.
    const Engine::DateTime before = Engine::DateTime::Now();
    LocalPushNotification::AddSchedule("Title", "Come back", 3, 42600, "channel_id");
    ASSERT_EQ(Agent().List().size(), 1u);
    const auto& scheduled = Agent().List()[0];
    EXPECT_EQ(scheduled.channelId, "channel_id");
    const auto& n = scheduled.notification;
    EXPECT_EQ(n.title, "Title");
    EXPECT_EQ(n.text, "Come back");
    EXPECT_EQ(n.number, 3);
    EXPECT_EQ(n.smallIcon, "icon_small");
    EXPECT_EQ(n.largeIcon, "icon_large");
    // 11 h 50 min from the call.
    EXPECT_NEAR(n.fireTime.SecondsSince(before), 11 * 3600 + 50 * 60, 2.0);
    // Colour channels are stored as fractions of one; scaling by 255 recovers 241, 71 and 53, with
    // a small tolerance for float rounding.
    EXPECT_NEAR(n.color.r * 255.f, 241.f, 0.01f);
    EXPECT_NEAR(n.color.g * 255.f, 71.f, 0.01f);
    EXPECT_NEAR(n.color.b * 255.f, 53.f, 0.01f);
    EXPECT_EQ(n.color.a, 1.f);
}

TEST_F(LocalPushNotificationTest, ClearThenScheduleLeavesExactlyOne) {
    for (int i = 0; i < 7; ++i) LocalPushNotification::AddSchedule("T", "M", i, 60 * i, "c");
    LocalPushNotification::AllClear();
    LocalPushNotification::AddSchedule("T", "M", 1, 60, "c");
    // A count of 1 rather than 8 shows that the seven earlier entries are gone.
    EXPECT_EQ(Agent().List().size(), 1u);
}
