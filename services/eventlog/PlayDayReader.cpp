// The first launch's date from the store, stamped on the first launch, and the days since.
#include "services/eventlog/PlayDayReader.h"

#include <charconv>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/store/KeyValueStore.h"
#include "services/eventlog/DateTimeBinary.h"
#include "services/eventlog/EventLogPrefsKey.h"

namespace HXUL::Scripts::Log::EventLog {
namespace {

// Works out the play day once, in the constructor: it reads the first-launch stamp, parses it and
// counts the days to now. With no usable stamp, the present moment is stored as the first launch
// and the count stays 0.
constexpr std::string_view DAMAGED_KEY = "EL_AwakeTime_Damaged";

// The number must fill the whole text, so "12x" is refused. A minus sign is normal, because the
// local-time mark in bit 63 makes stored values negative.
std::optional<Engine::DateTime> ParseStamp(const std::string& text) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    try {
        return DateTimeBinary::FromBinary(binary);
    } catch (const std::out_of_range&) {
        // A number whose ticks form no valid date counts as damaged too, instead of ending the
        // constructor.
        return std::nullopt;
    }
}

}  // namespace

PlayDayReader::PlayDayReader(const std::function<Engine::DateTime()>& localNow) {
    auto& store = Engine::KeyValueStore::Current();
    const Engine::DateTime now = localNow();
    const std::string stored = store.GetString(EventLogPrefsKey::FirstAwakeTime);
    if (!stored.empty()) {
        if (const auto firstLaunch = ParseStamp(stored)) {
            _playDayCount = Engine::DateTime::DaysBetween(*firstLaunch, now);
            return;
        }
        // Copied aside first, because the new stamp below overwrites the original key.
        store.SetString(DAMAGED_KEY, stored);
        Engine::Debug::LogError(
            fmt::format("EventLogger: {} holds no date-time ('{}'); kept under {}, today is day 0",
                        EventLogPrefsKey::FirstAwakeTime, stored, DAMAGED_KEY));
    }
    store.SetString(EventLogPrefsKey::FirstAwakeTime, std::to_string(DateTimeBinary::ToBinary(now)));
    store.Save();
}

}  // namespace HXUL::Scripts::Log::EventLog
