// The 64-bit binary form of a local date-time: the UTC instant in 100 ns ticks since 0001-01-01, with
// bit 63 marking it as local time.
#pragma once

#include <cstdint>

#include "platform/util/DateTime.h"

namespace HXUL::Scripts::Log::EventLog {

class DateTimeBinary {
  public:
    static constexpr std::uint64_t LOCAL_MASK = std::uint64_t{1} << 63;
    static constexpr std::uint64_t KIND_MASK = std::uint64_t{3} << 62;
    static constexpr std::int64_t TICKS_CEILING = std::int64_t{1} << 62;

    // The device's zone rules decide the offset at that moment.
    static std::int64_t ToBinary(const Engine::DateTime& local);
    // Ticks taken as UTC (whatever kind the mark says) and read in the device's zone.
    static Engine::DateTime FromBinary(std::int64_t binary);
};

}  // namespace HXUL::Scripts::Log::EventLog
