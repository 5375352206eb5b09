// The play day count: whole calendar days from the first launch on this device to today.
#pragma once

#include <functional>

#include "platform/util/DateTime.h"

namespace HXUL::Scripts::Log::EventLog {

class PlayDayReader {
  public:
    // Where the first launch is not yet stored, this launch becomes it.
    explicit PlayDayReader(const std::function<Engine::DateTime()>& localNow);

    // Negative when the clock is now before the first launch.
    int PlayDayCount() const { return _playDayCount; }

  private:
    int _playDayCount = 0;
};

}  // namespace HXUL::Scripts::Log::EventLog
