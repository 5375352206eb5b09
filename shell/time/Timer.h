// A count-down timer advanced by the timer manager, with actions run when its time runs out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/utils/Operator.h"

namespace HXUL::Utils {

class Timer : public Operator {
  public:
    struct _Params {
        float Time = 0.f;
        float OriginTime = 0.f;
        std::int64_t TimeStamp = 0;
    };
    // Identifies an end action for RemoveTimerEndEvent.
    using EndAction = std::shared_ptr<std::function<void()>>;

    Timer();
    // Stopped when it goes, so the manager never holds a dead timer.
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    float Time() const { return Params.Time; }
    float OriginTime() const { return Params.OriginTime; }
    std::int64_t TimeStamp() const { return Params.TimeStamp; }
    bool IsActive() const { return Params.Time > 0.f; }

    void Start();
    void Stop();
    // False while time is left; otherwise runs the end actions and gives true.
    bool CheckEndEvent();
    void SetTime(float time, std::int64_t timeStamp);
    void AddTime(float time, std::int64_t timeStamp);
    void SubTime(float time, std::int64_t timeStamp);
    // Catches up with the trusted time that passed since the last time stamp.
    void UpdateTimeStamp(std::int64_t timeStamp);
    EndAction AddTimerEndEvent(std::function<void()> action);
    void RemoveTimerEndEvent(const EndAction& action);

    void Update(float dt);

    _Params Params;

  private:
    void RunEndEvents();
    void SetLeft(float time, std::int64_t timeStamp);

    std::vector<EndAction> _timerEndEvent;
};

}  // namespace HXUL::Utils
