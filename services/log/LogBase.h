// Base of the day-template logger: queues events until the analytics service is set up, then sends them
// in the order they were raised.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/services/AnalyticsParameter.h"
#include "platform/util/DateTime.h"
#include "toolkit/behaviour/ComponentBase.h"

namespace HXUL::Log {

class LogBase : public HXUL::Behaviour::ComponentBase {
  public:
    using Parameter = Engine::AnalyticsParameter;

    static constexpr std::string_view PREFS_KEY_PREFIX = "LOG_SAVE_DATA_";

    // The last created instance.
    static LogBase* Inst() { return _inst.Get(); }

    // Sent at once (after whatever waits) when the analytics service is set up, else queued.
    static void LogEvent(const std::string& name, std::vector<Parameter> parameters);
    static void FlushQueue();
    static std::size_t QueuedCount() { return _logEventQueue.size(); }

  protected:
    void Awake() override { _inst = this; }
    void Start() override;
    void OnDestroy() override;

    static inline bool isDataLoaded = false;
    static inline Engine::DateTime _startDay;
    static inline Engine::DateTime _lastPlayDay;

  private:
    static bool AnalyticsReady();
    static void Send(const std::string& name, const std::vector<Parameter>& parameters);
    static Engine::Routine FlushWhenReady();

    static inline Engine::Handle<LogBase> _inst;
    static inline std::vector<std::string> _logEventQueue;
    static inline std::vector<std::vector<Parameter>> _logParamQueue;
};

}  // namespace HXUL::Log
