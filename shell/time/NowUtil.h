// Unix time adjusted to a server's clock: the device's time minus the offset taken at the last Adjust.
#pragma once

#include <cstdint>

#include "platform/util/DateTime.h"

namespace Torvane::TVUL::Utils {

class NowUtil {
  public:
    static Engine::DateTime UNIX_EPOCH() { return Engine::DateTime::FromParts(1970, 1, 1); }

    static void Adjust(double serverNow);
    static std::int64_t Now();
    static double NowF();
    static std::int64_t DeviceNow();
    static double DeviceNowF();
    // Seconds from now until endTime, capped at the largest int32.
    static std::int64_t Delta(std::int64_t endTime);
    static std::int64_t Delta(double endTime);
    static std::int64_t Delta(const Engine::DateTime& endTime);
    static double DeltaF(std::int64_t endTime);
    static double DeltaF(double endTime);
    static double DeltaF(const Engine::DateTime& endTime);
    // The date-time taken as universal time.
    static std::int64_t ConvertToUnixTime(const Engine::DateTime& dateTime);
    static double ConvertToUnixTimeF(const Engine::DateTime& dateTime);
    // The device-local date-time.
    static Engine::DateTime ConvertToDateTime(std::int64_t unixTime);

  private:
    static inline std::int32_t _deltaUnixTime = 0;
};

}  // namespace Torvane::TVUL::Utils
