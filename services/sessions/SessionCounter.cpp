// Launch counting: the total and today's count, with the date of the last launch.
#include "services/sessions/SessionCounter.h"

#include "platform/store/KeyValueStore.h"

namespace HXUL::Util::Sessions {

// Counts a launch by being constructed: it reads the stored counts and last date, adds one and
// writes everything back, so each object built counts once more. This constructor passes the
// device clock to the other, which accepts any clock.
SessionCounter::SessionCounter() : SessionCounter(Engine::DateTime::Now) {}

SessionCounter::SessionCounter(const std::function<Engine::DateTime()>& localNow) {
    auto& store = Engine::KeyValueStore::Current();
    // Read once, so the date compared and the date stored agree even around midnight.
    const Engine::DateTime today = localNow();
    _allSessionCount = store.GetInt(PrefsKeys::AllSessionCount, 0) + 1;
    // All three parts must be stored and match; the day alone would confuse 5 March with 5 April.
    const bool sameDay = store.HasKey(PrefsKeys::LastBootYear) && store.HasKey(PrefsKeys::LastBootMonth) &&
                         store.HasKey(PrefsKeys::LastBootDay) &&
                         store.GetInt(PrefsKeys::LastBootYear) == today.Year() &&
                         store.GetInt(PrefsKeys::LastBootMonth) == today.Month() &&
                         store.GetInt(PrefsKeys::LastBootDay) == today.Day();
    _todaySessionCount = sameDay ? store.GetInt(PrefsKeys::TodaySessionCount, 0) + 1 : 1;
    store.SetInt(PrefsKeys::AllSessionCount, _allSessionCount);
    store.SetInt(PrefsKeys::TodaySessionCount, _todaySessionCount);
    store.SetInt(PrefsKeys::LastBootYear, today.Year());
    store.SetInt(PrefsKeys::LastBootMonth, today.Month());
    store.SetInt(PrefsKeys::LastBootDay, today.Day());
    store.Save();
}

}  // namespace HXUL::Util::Sessions
