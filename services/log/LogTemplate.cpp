// The day-template logger: its bookkeeping, event names and parameters.
#include "services/log/LogTemplate.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"

namespace HXUL::Log {
namespace {

using Engine::DateTime;

// Builds day-tagged event names and their parameters and passes them to LogEvent, which sends them
// or queues them until analytics is up. All and Retention0 both run Init first, so the first event
// of a run loads the stored record, counts the session and fixes the start day that ElapsedDay
// measures from. The record is held in Data's static fields, and Update adds frame time to it.
// Retention events in PlayCountList carry the play count in their name, the others a fixed P00.
constexpr std::array<LogTemplate::EvRetention0, 1> PlayCountList{LogTemplate::EvRetention0::TITLE};

// The suffix becomes part of the sent event name, so changing a string here makes the analytics
// side see a different event.
std::string_view DCNru(LogTemplate::EvRetention0 type) {
    switch (type) {
        case LogTemplate::EvRetention0::SPLASH:
            return "_010_Sprash";
        case LogTemplate::EvRetention0::LOADING_0:
            return "_020_Loading0";
        case LogTemplate::EvRetention0::LOADING_50:
            return "_030_Loading50";
        case LogTemplate::EvRetention0::LOADING_100:
            return "_040_Loading100";
        case LogTemplate::EvRetention0::TITLE:
            return "_010_Top";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, since each
    // enumerator returns above.
    throw std::out_of_range("type: no such retention event");
}

std::string_view DCSession(LogTemplate::EvAll type) {
    switch (type) {
        case LogTemplate::EvAll::NUM:
            return "_SessionNum";
        case LogTemplate::EvAll::TIME:
            return "_SessionTime";
        case LogTemplate::EvAll::Test:
            return "_TextLog";
    }
    throw std::out_of_range("type: no such session event");
}

// "StartDay" becomes "LOG_SAVE_DATA_StartDay". Load and Save must pass the same field text, or a
// stored value is no longer found.
std::string Key(std::string_view field) {
    return std::string(LogBase::PREFS_KEY_PREFIX) + std::string(field);
}

// A missing key leaves the value as it was, so on a first run StartDay keeps DEFAULT_DAY, which
// Init takes as the sign of a new player.
void LoadText(std::string_view field, std::string& value) {
    auto& store = Engine::KeyValueStore::Current();
    if (store.HasKey(Key(field))) value = store.GetString(Key(field), value);
}

void LoadFloat(std::string_view field, float& value) {
    auto& store = Engine::KeyValueStore::Current();
    if (store.HasKey(Key(field))) value = store.GetFloat(Key(field), value);
}

}  // namespace

void LogTemplate::Data::Load() {
    LoadText("StartDay", StartDay);
    LoadText("LastPlayDay", LastPlayDay);
    LoadFloat("SessionCount", SessionCount);
    LoadFloat("TotalSessionTime", TotalSessionTime);
    LoadFloat("TodaySessionCount", TodaySessionCount);
    LoadFloat("PlayCount", PlayCount);
    isDataLoaded = true;
}

// Writes the whole record whichever field changed, so the play time added by Update reaches the
// store here as well.
void LogTemplate::Data::Save() {
    auto& store = Engine::KeyValueStore::Current();
    const auto text = [&](std::string_view field, const std::string& value) {
        store.SetString(Key(field), value);
        store.Save();
    };
    const auto number = [&](std::string_view field, float value) {
        store.SetFloat(Key(field), value);
        store.Save();
    };
    text("StartDay", StartDay);
    text("LastPlayDay", LastPlayDay);
    number("SessionCount", SessionCount);
    number("TotalSessionTime", TotalSessionTime);
    number("TodaySessionCount", TodaySessionCount);
    number("PlayCount", PlayCount);
}

void LogTemplate::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    Data::Load();
    const DateTime now = DateTime::Now();
    // The placeholder survives Load only when no start day was stored, so both days begin as the
    // present moment.
    if (Data::StartDay == CONST::DEFAULT_DAY) {
        Data::StartDay = now.ToString();
        Data::LastPlayDay = now.ToString();
    }
    // A stored day that does not read back counts as today.
    _startDay = DateTime::Parse(Data::StartDay).value_or(now);
    // Parsed before LastPlayDay is overwritten below, so for the rest of the run _lastPlayDay
    // holds the previous visit, which the Test event reports.
    _lastPlayDay = DateTime::Parse(Data::LastPlayDay).value_or(now);
    // Compares calendar dates, not hours: a visit at 23:50 followed by one at 00:10 starts a new
    // count. A last day later than today, as after the clock is set back, keeps the count.
    if (_lastPlayDay.Date() < now.Date()) Data::TodaySessionCount = 0.f;
    Data::SessionCount += 1.f;
    Data::TodaySessionCount += 1.f;
    Data::LastPlayDay = now.ToString();
    Data::Save();
}

int LogTemplate::ElapsedDay() {
    return DateTime::DaysBetween(_startDay, DateTime::Now());
}

void LogTemplate::All(EvAll type, std::vector<Parameter> extra) {
    // Must come before ElapsedDay, which reads the start day set there.
    Init();
    // On the second day after the first, TIME gives "Day2_SessionTime".
    const std::string name = fmt::format("Day{}{}", ElapsedDay(), DCSession(type));
    std::vector<Parameter> parameters;
    switch (type) {
        case EvAll::TIME:
            // Whole seconds, rounded down: 83.7 is sent as 83.
            parameters.emplace_back("Seconds", std::floor(static_cast<double>(SessionTime)));
            break;
        case EvAll::NUM:
            // Sent as text: counts 1 to 9 stand as they are, and from 10 on the value is "Over10".
            parameters.emplace_back("SessionCount", Data::TodaySessionCount < 10.f
                                                        ? fmt::format("{}", Data::TodaySessionCount)
                                                        : std::string("Over10"));
            break;
        case EvAll::Test:
            parameters.emplace_back("SessionCount", static_cast<double>(Data::SessionCount));
            parameters.emplace_back("TodaySessionCount", static_cast<double>(Data::TodaySessionCount));
            parameters.emplace_back("StartDay", Data::StartDay);
            parameters.emplace_back("LastPlayDay", _lastPlayDay.ToString());
            break;
    }
    // The caller's parameters follow the event's own.
    parameters.insert(parameters.end(), std::make_move_iterator(extra.begin()),
                      std::make_move_iterator(extra.end()));
    LogEvent(name, std::move(parameters));
}

std::string LogTemplate::Retention0Name(EvRetention0 type) {
    std::string playTag = "P00";
    if (std::find(PlayCountList.begin(), PlayCountList.end(), type) != PlayCountList.end()) {
        // Pads to two digits by keeping the last two characters: 1 becomes "001" and then "01", 12
        // becomes "0012" and then "12".
        const std::string padded = fmt::format("00{}", Data::PlayCount);
        playTag = fmt::format("P{}", std::string_view(padded).substr(padded.size() - 2));
    }
    return "Day0_" + playTag + std::string(DCNru(type));
}

void LogTemplate::Retention0(EvRetention0 type, std::vector<Parameter> extra) {
    Init();
    // After the first day the event is dropped, not queued.
    if (ElapsedDay() != 0) return;
    if (!isDataLoaded) Engine::Debug::LogError("ログの初期化が終わってない！！");
    LogEvent(Retention0Name(type), std::move(extra));
}

void LogTemplate::AddPlayCount() {
    Data::PlayCount += 1.f;
    Data::Save();
}

void LogTemplate::Update() {
    // Unscaled time keeps counting when the game slows or stops its time scale.
    const float frame = Engine::Time::UnscaledDeltaTime();
    SessionTime += frame;
    Data::TotalSessionTime += frame;
}

void LogTemplate::OnApplicationPause(bool paused) {
    if (!paused) {
        // Returning to the foreground starts a new measurement; the previous one was sent when the
        // pause began.
        SessionTime = 0.f;
        return;
    }
    All(EvAll::TIME);
    All(EvAll::NUM);
}

}  // namespace HXUL::Log
