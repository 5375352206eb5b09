// Whether an event name is sent once per device or every time.
#pragma once

namespace HXUL::Scripts::Log::EventLog {

enum class EventLogRepeatState { Once = 0, Every = 1 };

}  // namespace HXUL::Scripts::Log::EventLog
