// The trusted clock: the last trusted Unix time plus the frame time counted since it was set.
#pragma once

#include <cstdint>

#include "platform/core/Routine.h"
#include "platform/util/DateTime.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Manager {

// While it is the instance, the save queue's start-up waits for it to be initialised.
class TimeManager : public Behaviour::SingletonComponent<TimeManager> {
  public:
    bool Initialized() const { return _initialized; }
    void SetStartTimeUnix(std::int64_t seconds);
    // As SetStartTimeUnix, leaving Initialized alone.
    void SetCurrentTimeUnix(std::int64_t seconds);

    std::int64_t CurrentTimeUnix() const { return _startTimeUnix + Elapsed(); }
    std::int64_t GetCurrentTimeUnix() const { return _currentTimeUnix + Elapsed(); }
    std::int64_t GetElapsedTimeSeconds(std::int64_t unixTime) const {
        return GetCurrentTimeUnix() - unixTime;
    }
    // UTC.
    Engine::DateTime GetDateTime() const;
    int GetPassDays(const Engine::DateTime& dateTime) const;
    int GetPassDays(std::int64_t timestamp) const;

    // Waits until the instance exists and is initialised.
    static Engine::Routine InitWaitAsync();
    static Engine::Routine Init() { return InitWaitAsync(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::int64_t Elapsed() const { return static_cast<std::int64_t>(_elapsedTimeSecond); }

    bool _initialized = false;
    float _elapsedTimeSecond = 0.f;
    std::int64_t _currentTimeUnix = 0;
    std::int64_t _startTimeUnix = 0;
};

}  // namespace HXUL::Manager
