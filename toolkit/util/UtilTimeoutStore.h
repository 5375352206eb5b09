// The timeouts of one runtime: they end with it, so none fires into a world that is gone.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/RuntimeService.h"
#include "toolkit/util/Util.h"
#include "toolkit/util/UtilTimeout.h"

class Util::TimeoutStore : public Engine::RuntimeService {
  public:
    static constexpr Engine::ServiceSlot SLOT = Engine::ServiceSlot::Timers;

    static TimeoutStore& Current();

    void Add(std::function<void()> callback, float time, bool isTimeScale);
    // Once per frame however many Util components run it.
    void RunFrame();
    const std::vector<Timeout>& Pending() const { return _timeoutList; }

  private:
    std::vector<Timeout> _timeoutList;
    float _timeoutIDCounter = 0.f;
    std::int64_t _lastFrame = -1;
};
