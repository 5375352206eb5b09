// The time-stamp client: asks the configured endpoint for the trusted Unix time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/util/DateTime.h"
#include "toolkit/behaviour/ComponentBase.h"

namespace HXUL::Utils {

class NTP : public Behaviour::ComponentBase {
  public:
    static constexpr std::string_view TIME_STAMP_PATH = "/prod/timeStamp";

    // The endpoint's address, or "" when none is configured (the device clock then stands in).
    static const std::string& NTP_URL() { return _url; }
    // From the endpoint's base (https, or http to this machine); nothing, or an address that may
    // not be asked, leaves no endpoint (the latter with an error line).
    static void SetEndpoint(const std::optional<std::string>& base);

    // The callback runs on the main thread in a later frame, with the trusted Unix seconds plus the
    // seconds the request took, or nothing when there was no usable answer. Nothing runs when this
    // component is gone by then.
    void GetTimestamp(std::function<void(std::optional<std::int64_t>)> callback);
    // The same moment as the device-local date-time.
    void GetTimestamp(std::function<void(std::optional<Engine::DateTime>)> callback);

    // The answer's text up to its first "." as decimal seconds; 0 when it is not a number.
    static std::int64_t ReadAnswer(std::string_view text);

    // The wall-clock date-time read in the fixed zone UTC+9, in whole Unix seconds.
    static std::int64_t ToUnixTime(const Engine::DateTime& dateTime) { return dateTime.ToUnixSecondsUtc9(); }
    static Engine::DateTime FromUnixTime(std::int64_t unixTime) {
        return Engine::DateTime::FromUnixSecondsLocal(unixTime);
    }
    static Engine::DateTime GetDateTimeFromUnixTime(std::int64_t unixTimeStamp) {
        return Engine::DateTime::FromUnixSecondsUtc(unixTimeStamp);
    }

  private:
    static inline std::string _url;
};

}  // namespace HXUL::Utils
