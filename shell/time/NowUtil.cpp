// Server-adjusted Unix time.
#include "shell/time/NowUtil.h"

#include <algorithm>

namespace Torvane::TVUL::Utils {
namespace {
constexpr double DELTA_MAX = 2147483647.0;
}

// A positive offset means the device runs ahead. The fraction is cut: device 1000.9 against server
// 990.0 stores 10, so NowF then reads 990.9. The difference must fit an int32.
void NowUtil::Adjust(double serverNow) {
    _deltaUnixTime = static_cast<std::int32_t>(DeviceNowF() - serverNow);
}

double NowUtil::DeviceNowF() {
    return Engine::DateTime::UtcNow().ToUnixSecondsUtc();
}

std::int64_t NowUtil::DeviceNow() {
    return static_cast<std::int64_t>(DeviceNowF());
}

// Until the first Adjust the offset is 0 and this is plain device time.
double NowUtil::NowF() {
    return DeviceNowF() - _deltaUnixTime;
}

std::int64_t NowUtil::Now() {
    return static_cast<std::int64_t>(NowF());
}

// Only the upper side is capped; an endTime already past gives a negative number.
double NowUtil::DeltaF(double endTime) {
    return std::min(endTime - NowF(), DELTA_MAX);
}

double NowUtil::DeltaF(std::int64_t endTime) {
    return DeltaF(static_cast<double>(endTime));
}

double NowUtil::DeltaF(const Engine::DateTime& endTime) {
    return DeltaF(ConvertToUnixTimeF(endTime));
}

// The cast cuts towards zero, so both 0.9 seconds left and 0.9 seconds past give 0. The cap in
// DeltaF keeps large values within an int32.
std::int64_t NowUtil::Delta(double endTime) {
    return static_cast<std::int64_t>(DeltaF(endTime));
}

std::int64_t NowUtil::Delta(std::int64_t endTime) {
    return static_cast<std::int64_t>(DeltaF(endTime));
}

std::int64_t NowUtil::Delta(const Engine::DateTime& endTime) {
    return static_cast<std::int64_t>(DeltaF(endTime));
}

double NowUtil::ConvertToUnixTimeF(const Engine::DateTime& dateTime) {
    return dateTime.ToUnixSecondsUtc();
}

std::int64_t NowUtil::ConvertToUnixTime(const Engine::DateTime& dateTime) {
    return static_cast<std::int64_t>(ConvertToUnixTimeF(dateTime));
}

Engine::DateTime NowUtil::ConvertToDateTime(std::int64_t unixTime) {
    return Engine::DateTime::FromUnixSecondsLocal(unixTime);
}

}  // namespace Torvane::TVUL::Utils
