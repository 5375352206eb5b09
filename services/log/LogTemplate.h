// The older day-based logger: launch-day retention events and session length and count, with its own
// bookkeeping under "LOG_SAVE_DATA_" keys.
#pragma once

#include <string>
#include <vector>

#include "services/log/LogBase.h"

namespace HXUL::Log {

class LogTemplate : public LogBase {
  public:
    enum class EvRetention0 { SPLASH = 0, LOADING_0 = 1, LOADING_50 = 2, LOADING_100 = 3, TITLE = 4 };
    enum class EvAll { TIME = 0, NUM = 1, Test = 2 };

    struct CONST {
        static constexpr const char* DEFAULT_DAY = "YYYYMMDD";
        // Not read: limits kept for the day the events use them.
        static constexpr int MIN_SEND_LIMIT_BY_PLAY_COUNT = 0;
        static constexpr int MAX_SEND_LIMIT_BY_PLAY_COUNT = 10;
        static constexpr int MIN_SEND_LIMIT_BY_STAGE_ID = 0;
        static constexpr int MAX_SEND_LIMIT_BY_STAGE_ID = 30;
    };

    // Stored field by field under "LOG_SAVE_DATA_" + the field's name.
    struct Data {
        static inline std::string StartDay = CONST::DEFAULT_DAY;
        static inline std::string LastPlayDay = CONST::DEFAULT_DAY;
        static inline float SessionCount = 0.f;
        static inline float TotalSessionTime = 0.f;
        static inline float TodaySessionCount = 0.f;
        static inline float PlayCount = 1.f;

        static void Load();
        // Flushes the store after each field.
        static void Save();
    };

    // Real seconds since the application last came to the foreground.
    static inline float SessionTime = 0.f;

    static void Retention0(EvRetention0 type, std::vector<Parameter> extra = {});
    static void All(EvAll type, std::vector<Parameter> extra = {});
    static void AddPlayCount();
    // Whole days from the first play day to today.
    static int ElapsedDay();

  protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    // Once per run: loads the bookkeeping and counts this session.
    static void Init();
    static std::string Retention0Name(EvRetention0 type);

    static inline bool _isInitialized = false;
};

}  // namespace HXUL::Log
