// The day window an event may be sent in: the install day, days 1 to 7, or always.
#pragma once

namespace HXUL::Scripts::Log::EventLog {

enum class SendDay { Day0 = 0, Day1To7 = 1, Always = 2 };

}  // namespace HXUL::Scripts::Log::EventLog
