// Launch counting across days, and the behaviour that counts once for its scene.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "services/sessions/SessionCounter.h"
#include "services/sessions/SessionCounterBehaviour.h"
#include "support/ServicesFixture.h"

using HXUL::Util::Sessions::SessionCounter;
using HXUL::Util::Sessions::SessionCounterBehaviour;

// Simulates app launches by building a new counter against a movable clock and a store that
// persists between launches. The total and the day's count live in the store with the last
// launch's year, month and day, and those three fields decide whether the day's count continues or
// restarts.
class SessionCounterTest : public ServicesFixture {
  protected:
    // Constructing the counter is what counts the launch, so one call is one launch. The pair is
    // total first, then today.
    std::pair<int, int> Launch() {
        const SessionCounter counter(Clock());
        return {counter.AllSessionCount(), counter.TodaySessionCount()};
    }
};

TEST_F(SessionCounterTest, CountsInTotalAndForTheDay) {
    EXPECT_EQ(Launch(), std::make_pair(1, 1));
    EXPECT_EQ(Store().GetInt("SC_Session"), 1);
    EXPECT_EQ(Store().GetInt("SC_DaySession"), 1);
    EXPECT_EQ(Launch(), std::make_pair(2, 2));
    // One day later the total goes on to 3 while the day's count restarts at 1.
    now = now.AddSeconds(86400);
    EXPECT_EQ(Launch(), std::make_pair(3, 1));
    EXPECT_EQ(Store().GetInt("SC_lastYear"), now.Year());
    EXPECT_EQ(Store().GetInt("SC_lastMonth"), now.Month());
    EXPECT_EQ(Store().GetInt("SC_lastDay"), now.Day());
    EXPECT_FALSE(Store().HasPendingWrites());
}

TEST_F(SessionCounterTest, SameDayOfAnotherMonthOrYearStartsTheDayAgain) {
    Launch();
    now = Engine::DateTime::FromParts(2027, 1, 25, 10);
    EXPECT_EQ(Launch(), std::make_pair(2, 1));
    // Only the year differs from the launch before, so comparing day and month alone would give 2
    // for the day.
    now = Engine::DateTime::FromParts(2028, 1, 25, 10);
    EXPECT_EQ(Launch(), std::make_pair(3, 1));
}

TEST_F(SessionCounterTest, DeletedDateFieldsStartTheDayAgainButKeepTheTotal) {
    Launch();
    Launch();
    for (const char* key : {"SC_lastYear", "SC_lastMonth", "SC_lastDay"}) {
        Store().DeleteKey(key);
        EXPECT_EQ(Launch().second, 1) << key;
    }
    // Two launches plus three in the loop make this the sixth, and the second since the last
    // restart.
    EXPECT_EQ(Launch(), std::make_pair(6, 2));
}

TEST_F(SessionCounterTest, BehaviourCountsOnceForTheFirstInstanceOnly) {
    auto& first = Engine::GameObject::Create("sessions").AddComponent<SessionCounterBehaviour>();
    auto& duplicate = Engine::GameObject::Create("more sessions").AddComponent<SessionCounterBehaviour>();
    EXPECT_EQ(first.AllSessionCount(), 1);
    // The duplicate does no counting and reports zero.
    EXPECT_EQ(duplicate.AllSessionCount(), 0);
    EXPECT_EQ(Store().GetInt("SC_Session"), 1);
}
