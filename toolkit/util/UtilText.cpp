// Util's text helpers: clock formats, zero filling, coloured debug lines and stopwatches.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "toolkit/util/Util.h"

namespace {

using Clock = std::chrono::steady_clock;

// Holds the running stopwatches by key, shared by performanceTime, which adds an entry, and
// performanceTimeEnd, which logs and removes it. The map is built on first use and lasts for the
// whole program.
std::map<std::string, Clock::time_point>& Stopwatches() {
    static std::map<std::string, Clock::time_point> stopwatches;
    return stopwatches;
}

// Whole seconds; a timer that ran past zero shows zero.
long long WholeSeconds(float time) {
    return time > 0.f ? static_cast<long long>(std::floor(time)) : 0;
}

}  // namespace

std::string Util::GetFormattedTimeHMS(float time) {
    const long long seconds = WholeSeconds(time);
    // Hours are not wrapped into days: 3725.9 seconds gives 01:02:05, and 100 hours shows as
    // 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string Util::GetFormattedTimeMS(float time) {
    const long long seconds = WholeSeconds(time);
    // Minutes run on past 59, so 3725 seconds gives 62:05.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string Util::zerofillText(const std::string& text, int digits) {
    const std::size_t width = static_cast<std::size_t>(std::max(digits, 1));
    const std::string filled = std::string(width, '0') + text;
    // Keeps the last width characters, so longer text loses its front: with 3 digits, 7 becomes
    // 007 and 1234 becomes 234.
    return filled.substr(filled.size() - width);
}

std::string Util::zerofillText(float value, int digits) {
    return zerofillText(fmt::format("{}", value), digits);
}

void Util::Log(std::string_view log, std::string_view color) {
    Engine::Debug::Log(fmt::format("<color={}>{}</color>", color, log));
}

void Util::performanceTime(const std::string& key) {
    // emplace leaves an existing entry untouched, so the first start time survives the throw.
    if (!Stopwatches().emplace(key, Clock::now()).second) {
        throw std::invalid_argument("performance key already in use: " + key);
    }
}

void Util::performanceTimeEnd(const std::string& key) {
    auto found = Stopwatches().find(key);
    // Ending a key that was not started does nothing.
    if (found == Stopwatches().end()) return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - found->second);
    // Frees the key for another performanceTime.
    Stopwatches().erase(found);
    Engine::Debug::Log(fmt::format("{} : {}ms", key, elapsed.count()));
}
