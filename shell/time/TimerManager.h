// Advances every running count-down timer once per frame.
#pragma once

#include <vector>

#include "platform/core/Routine.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Utils {
class Timer;
}

namespace HXUL::Manager {

class TimerManager : public Behaviour::SingletonComponent<TimerManager> {
  public:
    // Waits until the instance exists.
    static Engine::Routine InitWaitAsync() { return CheckInst(); }

    void AddTimer(Utils::Timer* timer);
    void RemoveTimer(Utils::Timer* timer);
    bool ContainsTimer(const Utils::Timer* timer) const;

  protected:
    // After every per-frame step.
    void LateUpdate() override;

  private:
    std::vector<Utils::Timer*> _timers;
    float _deltaTime = 0.f;
};

}  // namespace HXUL::Manager
