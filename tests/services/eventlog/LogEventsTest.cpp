// The game's event types: names, windows, repeat, conditions and parameters.
#include <gtest/gtest.h>

#include <memory>

#include "services/eventlog/events/Log0000HomeDisplay.h"
#include "services/eventlog/events/Log0010FirstTapLv.h"
#include "services/eventlog/events/Log0020DisplayRoulette.h"
#include "services/eventlog/events/Log010Splash.h"
#include "services/eventlog/events/Log020GameLoading.h"
#include "services/eventlog/events/LogINTEnd.h"
#include "services/eventlog/events/LogINTStart.h"
#include "services/eventlog/events/LogLvSessionTime.h"
#include "services/eventlog/events/LogSessionTime.h"
#include "services/eventlog/events/LogStageClear.h"
#include "support/ServicesFixture.h"

using namespace Assets::MainGame::LogEvents;
using HXUL::Scripts::Log::EventLog::EventLogRepeatState;
using HXUL::Scripts::Log::EventLog::ILogEvent;
using HXUL::Scripts::Log::EventLog::SendDay;

namespace {

// Compares what each event type reports with the values expected of it: name, sending window,
// repeat rule and day tag. A shared helper makes these checks for one event, and the tests pass it
// a sample of each type. The roulette event also depends on how many sessions have been counted,
// so it has a fixture with a store and clock.
template <class T>
void Expect(const T& event, const std::string& name, SendDay window, EventLogRepeatState repeat,
            bool dayTag) {
    // Most checks go through the interface, so they test the overrides a caller holding only an
    // ILogEvent would get.
    const ILogEvent& base = event;
    EXPECT_EQ(base.GenerateEventName(), name);
    EXPECT_EQ(event.SendTiming(), window) << name;
    EXPECT_EQ(base.SameLogRepeatState(), repeat) << name;
    EXPECT_EQ(base.UseDayPrefix(), dayTag) << name;
    // Samples must be sendable, so a type with a limited range needs a value inside it, such as
    // wave 7 for LogStageClear.
    EXPECT_TRUE(base.CanSend()) << name;
}

}  // namespace

TEST(LogEvents, NamesWindowsAndRepeat) {
    using R = EventLogRepeatState;
    Expect(Log010Splash(), "ProtoTest_Splash", SendDay::Day0, R::Once, true);
    Expect(Log0000HomeDisplay(), "ProtoTest_HomeDisplay", SendDay::Day0, R::Once, true);
    // The percentage is part of the name, so Once applies to each percentage separately.
    Expect(Log020GameLoading(25), "ProtoTest_GameLoading_25", SendDay::Day0, R::Once, true);
    Expect(Log0010FirstTapLv(), "ProtoTest_1stPlay", SendDay::Day0, R::Once, true);
    Expect(LogStageClear(7), "ProtoTest_StageClear_7", SendDay::Day0, R::Once, true);
    Expect(LogINTStart(), "ProtoTest_INTStart", SendDay::Always, R::Every, true);
    Expect(LogINTEnd(), "ProtoTest_INTComp", SendDay::Always, R::Every, true);
    // A whole number of seconds is written without decimals: 30, not 30.0.
    Expect(LogSessionTime(30.f), "ProtoTest_PlayTime_30", SendDay::Always, R::Every, false);
    // The name holds only the level. The seconds travel as a parameter, as checked below.
    Expect(LogLvSessionTime(4, 12.5f), "Lv4_SessionTime_test", SendDay::Always, R::Every, false);
    EXPECT_EQ(LogLvSessionTime(4, 12.5f).GetParameters(),
              (std::vector<Engine::AnalyticsParameter>{{"Seconds", 12.5}}));
    EXPECT_TRUE(Log010Splash().GetParameters().empty());
}

// Both ends of the range are valid, and a value beyond them is refused on construction, before
// there is an event to send.
TEST(LogEvents, LoadingPercentOutsideZeroToHundredFails) {
    EXPECT_NO_THROW(Log020GameLoading(0));
    EXPECT_NO_THROW(Log020GameLoading(100));
    EXPECT_THROW(Log020GameLoading(-1), std::invalid_argument);
    EXPECT_THROW(Log020GameLoading(101), std::invalid_argument);
}

class DisplayRouletteName : public ServicesFixture {};

TEST_F(DisplayRouletteName, SessionCountInTwoDigitsThenTheLevelTag) {
    // Constructing a counter counts one session, and the total outlives the object. Five
    // temporaries therefore make the next one the sixth, which gives P06.
    for (int i = 0; i < 5; ++i) HXUL::Util::Sessions::SessionCounter{Clock()};
    const HXUL::Util::Sessions::SessionCounter sixth(Clock());
    // Levels 1 to 3 carry a number that goes up by 30 from 0020, while level 4 has none and its
    // name goes straight to the level tag.
    const std::pair<int, const char*> cases[] = {{1, "P06_0020_Lv1_displayRoulette_test"},
                                                 {2, "P06_0050_Lv2_displayRoulette_test"},
                                                 {3, "P06_0080_Lv3_displayRoulette_test"},
                                                 {4, "P06_Lv4_displayRoulette_test"}};
    for (const auto& [level, name] : cases) {
        Expect(Log0020DisplayRoulette(sixth, level), name, SendDay::Day0, EventLogRepeatState::Once, true);
    }
}
