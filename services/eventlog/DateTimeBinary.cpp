// Local date-times to and from their binary form.
#include "services/eventlog/DateTimeBinary.h"

namespace HXUL::Scripts::Log::EventLog {
namespace {

using Engine::DateTime;

const std::int64_t UNIX_EPOCH_TICKS = DateTime::FromParts(1970, 1, 1).Ticks();

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

std::int64_t DateTimeBinary::ToBinary(const DateTime& local) {
    const std::int64_t fraction = local.Ticks() % DateTime::TICKS_PER_SECOND;
    std::int64_t utcTicks =
        UNIX_EPOCH_TICKS + local.ToUnixSecondsLocal() * DateTime::TICKS_PER_SECOND + fraction;
    if (utcTicks < 0) utcTicks += TICKS_CEILING;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LOCAL_MASK);
}

DateTime DateTimeBinary::FromBinary(std::int64_t binary) {
    std::int64_t utcTicks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & ~KIND_MASK);
    // A local time near the start of year 1, east of UTC, was stored wrapped below the ceiling.
    if (utcTicks > TICKS_CEILING - DateTime::TICKS_PER_DAY) utcTicks -= TICKS_CEILING;
    const std::int64_t unixTicks = utcTicks - UNIX_EPOCH_TICKS;
    const std::int64_t seconds = FloorDiv(unixTicks, DateTime::TICKS_PER_SECOND);
    const DateTime whole = DateTime::FromUnixSecondsLocal(seconds);
    return DateTime::FromTicks(whole.Ticks() + (unixTicks - seconds * DateTime::TICKS_PER_SECOND));
}

}  // namespace HXUL::Scripts::Log::EventLog
