// Event logging by install day: day windows, once-only names, the stored lists and the day tags.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "services/eventlog/EventLogPrefsKey.h"
#include "services/eventlog/EventLogger.h"
#include "services/eventlog/EventLoggerBehaviour.h"
#include "services/eventlog/events/Log010Splash.h"
#include "services/eventlog/events/LogINTStart.h"
#include "services/eventlog/events/LogSessionTime.h"
#include "services/eventlog/events/LogStageClear.h"
#include "support/ServicesFixture.h"

using namespace HXUL::Scripts::Log::EventLog;
using namespace Assets::MainGame::LogEvents;

// Follows the event logger across simulated days and restarts. Moving the shared clock and
// building a new logger stands for another start of the game, while the store lives on between
// them and carries the first-launch stamp and the list of sent names. The first logger built on an
// empty store fixes day 0, so tests make one before moving to another day. What was sent is read
// back from the scripted analytics agent.
class EventLoggerTest : public ServicesFixture {
  protected:
    // The logger of one main-game start, days after the first launch.
    EventLogger StartOnDay(int day) {
        now = firstLaunch.AddSeconds(day * 86400.0);
        return EventLogger("", "_", Clock());
    }

    // Ten minutes before midnight, so that a short wait already crosses into the next calendar
    // day.
    Engine::DateTime firstLaunch = Engine::DateTime::FromParts(2026, 12, 25, 23, 50);
};

TEST_F(EventLoggerTest, OnceOnlyEventIsSentOnceOnTheInstallDayAndNeverLater) {
    StartOnDay(0).SendLog(SendDay::Day0, Log010Splash());
    // Stopped by the stored list, while the starts on days 1 and 3 are already outside the Day0
    // window.
    StartOnDay(0).SendLog(SendDay::Day0, Log010Splash());
    StartOnDay(1).SendLog(SendDay::Day0, Log010Splash());
    StartOnDay(3).SendLog(SendDay::Day0, Log010Splash());
    EXPECT_EQ(SentNames(), std::vector<std::string>{"Day0_ProtoTest_Splash"});
}

TEST_F(EventLoggerTest, DayCountIsWholeCalendarDaysSoTenMinutesLaterIsDayOne) {
    StartOnDay(0);
    // 23:50 plus 600 seconds is 00:00 on the 26th: one day by the calendar, though only ten
    // minutes have passed.
    now = firstLaunch.AddSeconds(600);
    EXPECT_EQ(EventLogger("", "_", Clock()).PlayDayCount(), 1);
}

TEST_F(EventLoggerTest, EveryTimeEventIsSentEachTimeAndListedOnce) {
    EventLogger logger = StartOnDay(0);
    logger.SendLog(SendDay::Day0, Log010Splash());
    for (int i = 0; i < 3; ++i) logger.SendLog(LogINTStart().SendTiming(), LogINTStart());
    EXPECT_EQ(SentNames().size(), 4u);
    EXPECT_EQ(SentNames().back(), "ALL_ProtoTest_INTStart");
    // Four events were sent but only two names are kept, in order of first sending and with their
    // day tag.
    EXPECT_EQ(Store().GetString("EL_SentLogs"),
              R"({"_sentLogs":["Day0_ProtoTest_Splash","ALL_ProtoTest_INTStart"]})");
    // The list has been written out by the time SendLog returns, not left waiting for a later
    // save.
    EXPECT_FALSE(Store().HasPendingWrites());
}

TEST_F(EventLoggerTest, DayWindowsByPlayDay) {
    struct Case {
        int day;
        bool day0, day1To7, always;
    };
    // -1: the clock was moved back before the first launch.
    const Case cases[] = {{-1, false, false, true}, {0, true, false, true}, {1, false, true, true},
                          {3, false, true, true},   {7, false, true, true}, {8, false, false, true}};
    // Stores the first launch. Without it the logger of the -1 case would take its own day as the
    // first and count 0.
    StartOnDay(0);
    for (const Case& c : cases) {
        EventLogger logger = StartOnDay(c.day);
        EXPECT_EQ(logger.PlayDayCount(), c.day);
        EXPECT_EQ(logger.CanSendLogTiming(SendDay::Day0), c.day0) << c.day;
        EXPECT_EQ(logger.CanSendLogTiming(SendDay::Day1To7), c.day1To7) << c.day;
        EXPECT_EQ(logger.CanSendLogTiming(SendDay::Always), c.always) << c.day;
    }
}

// Before the first launch the day count is negative and fits neither dated window, which leaves
// only the Always events.
TEST_F(EventLoggerTest, ClockMovedBackSendsOnlyAlwaysEvents) {
    StartOnDay(0);
    EventLogger logger = StartOnDay(-2);
    logger.SendLog(SendDay::Day0, Log010Splash());
    logger.SendLog(SendDay::Day1To7, "Retained", {}, true, EventLogRepeatState::Once);
    logger.SendLog(SendDay::Always, LogINTStart());
    EXPECT_EQ(SentNames(), std::vector<std::string>{"ALL_ProtoTest_INTStart"});
}

TEST_F(EventLoggerTest, PrefixAndSuffixFrameTheDayTag) {
    StartOnDay(0);
    now = firstLaunch.AddSeconds(3 * 86400.0);
    EventLogger logger("X", "-", Clock());
    logger.SendLog(SendDay::Day1To7, "Retained", {}, true, EventLogRepeatState::Once);
    logger.SendLog(SendDay::Always, "Plain", {}, false, EventLogRepeatState::Every);
    // With the tag, the name is prefix, day, suffix and then event: X, Day3, - and Retained.
    // Without it, prefix and suffix are left out as well.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"XDay3-Retained", "Plain"}));
    EXPECT_EQ(logger.GetDayString(SendDay::Always), "XALL-");
}

TEST_F(EventLoggerTest, StageClearOutsideOneToTwentyIsNeitherSentNorRecorded) {
    EventLogger logger = StartOnDay(0);
    // 1 and 20 are both inside the range, so 0 and 21 are the nearest values refused.
    for (int wave : {0, 1, 20, 21}) logger.SendLog(SendDay::Day0, LogStageClear(wave));
    EXPECT_EQ(SentNames(),
              (std::vector<std::string>{"Day0_ProtoTest_StageClear_1", "Day0_ProtoTest_StageClear_20"}));
    // A refused event must stay out of the list, or its name would count as already sent.
    EXPECT_FALSE(logger.GetSentLogData().Contains("Day0_ProtoTest_StageClear_21"));
}

TEST_F(EventLoggerTest, ParametersGoWithTheEvent) {
    StartOnDay(0).SendLog(SendDay::Always, LogSessionTime(1.5f));
    ASSERT_EQ(Analytics().events.size(), 1u);
    EXPECT_EQ(Analytics().events[0].name, "ProtoTest_PlayTime_1.5");
    // 1.5 is exact both as float and as double, so the comparison needs no tolerance.
    EXPECT_EQ(Analytics().events[0].parameters, (std::vector<Engine::AnalyticsParameter>{{"Seconds", 1.5}}));
}

TEST_F(EventLoggerTest, NameRefusedForLengthIsStillRecordedAsSent) {
    EventLogger logger = StartOnDay(0);
    // One character over the limit of 40, so the analytics bridge drops it.
    const std::string name(41, 'n');
    logger.SendLog(SendDay::Always, name, {}, false, EventLogRepeatState::Once);
    EXPECT_TRUE(SentNames().empty());
    // The logger records the name whether or not the bridge accepted it, so a Once event with such
    // a name is not tried again.
    EXPECT_TRUE(logger.GetSentLogData().Contains(name));
}

TEST_F(EventLoggerTest, SentListSurvivesIntoTheNextLogger) {
    StartOnDay(0).SendLog(SendDay::Always, "First", {}, false, EventLogRepeatState::Once);
    // Built on the same day from the same store, so only the saved list can hold the second
    // sending back.
    EventLogger next = StartOnDay(0);
    next.SendLog(SendDay::Always, "First", {}, false, EventLogRepeatState::Once);
    EXPECT_EQ(SentNames().size(), 1u);
    EXPECT_EQ(next.GetSentLogData().SentLogs(), std::vector<std::string>{"First"});
}

TEST_F(EventLoggerTest, DamagedSentListIsKeptAsideAndTheLoggerStartsEmpty) {
    // In turn: no JSON at all, an array instead of an object, a field that is not a list, a list
    // with an element that is not text, and an object without the field.
    const char* damaged[] = {"not json", "[]", R"({"_sentLogs":5})", R"({"_sentLogs":["a",1]})",
                             R"({"other":[]})"};
    for (const char* text : damaged) {
        // Also clears the copy kept from the previous text, so each one lands under the first
        // damaged key.
        Store().DeleteAll();
        capture.Clear();
        Store().SetString("EL_SentLogs", text);
        EventLogger logger = StartOnDay(0);
        EXPECT_TRUE(logger.GetSentLogData().SentLogs().empty()) << text;
        EXPECT_EQ(Store().GetString(EventLogPrefsKey::DamagedSentLogData), text);
        // The damaged value is removed from its own key once copied, so the next start does not
        // report it again.
        EXPECT_FALSE(Store().HasKey("EL_SentLogs")) << text;
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1) << text;
    }
}

TEST_F(EventLoggerTest, SecondDamageDoesNotOverwriteTheFirstCopy) {
    Store().SetString("EL_SentLogs", "first");
    StartOnDay(0);
    Store().SetString("EL_SentLogs", "second");
    StartOnDay(0);
    EXPECT_EQ(Store().GetString("EL_SentLogs_Damaged"), "first");
    // The first copy's key is taken, so the next one gets a number at its end.
    EXPECT_EQ(Store().GetString("EL_SentLogs_Damaged2"), "second");
}

TEST_F(EventLoggerTest, DamagedFirstLaunchStampMakesTodayTheFirstDay) {
    Store().SetString("EL_AwakeTime", "yesterday");
    // The unreadable stamp is replaced by the current day, so day 5 counts as 0 and day 6, below,
    // as 1.
    EXPECT_EQ(StartOnDay(5).PlayDayCount(), 0);
    EXPECT_EQ(Store().GetString("EL_AwakeTime_Damaged"), "yesterday");
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
    EXPECT_EQ(StartOnDay(6).PlayDayCount(), 1);
}

TEST_F(EventLoggerTest, WindowsThatDoNotExistFail) {
    EventLogger logger = StartOnDay(0);
    EXPECT_THROW(logger.GetDayString(static_cast<SendDay>(3)), std::invalid_argument);
    // The two functions reject an unknown window with different exception types, which callers
    // that catch them must allow for.
    EXPECT_THROW(logger.CanSendLogTiming(static_cast<SendDay>(3)), std::out_of_range);
}

TEST_F(EventLoggerTest, BehaviourMakesOneLoggerFromItsSceneValues) {
    auto& first = Engine::GameObject::Create("log").AddComponent<EventLoggerBehaviour>("Pre", "+");
    auto& duplicate = Engine::GameObject::Create("log2").AddComponent<EventLoggerBehaviour>("X", "-");
    EXPECT_EQ(first.GetEventLogger().GetDayString(SendDay::Always), "PreALL+");
    // Only the first component owns a logger. The duplicate throws when asked, so its different
    // prefix and suffix cannot slip into use.
    EXPECT_THROW(duplicate.GetEventLogger(), std::logic_error);
}
