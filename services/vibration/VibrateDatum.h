// One entry of the vibration table: an effect key, its vibration length and the other platform's sound id.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Utility::Vibrate {

class VibrateDatum {
  public:
    VibrateDatum(std::string key, int iosSoundId, float androidVibrateTime, float androidDelayTime)
        : _key(std::move(key)),
          _iosSoundId(iosSoundId),
          _androidVibrateTime(androidVibrateTime),
          _androidDelayTime(androidDelayTime) {}

    int IosSoundId() const { return _iosSoundId; }
    // Seconds.
    float AndroidVibrateTime() const { return _androidVibrateTime; }
    float AndroidDelayTime() const { return _androidDelayTime; }
    // Exact, case-sensitive comparison.
    bool IsMatchKey(std::string_view key) const { return _key == key; }

  private:
    std::string _key;
    int _iosSoundId;
    float _androidVibrateTime;
    float _androidDelayTime;
};

}  // namespace Utility::Vibrate
