// Fires a vibration effect from the table by its key, while the player's vibration setting is on.
#pragma once

#include <functional>
#include <string_view>

#include "services/vibration/VibrateDatabase.h"

namespace Utility::Vibrate {

class VibratePlayer {
  public:
    VibratePlayer(VibrateDatabase vibrateDB, std::function<bool()> readSettings)
        : _vibrateDB(std::move(vibrateDB)), _readSettings(std::move(readSettings)) {}

    // Throws std::out_of_range for a key the table lacks, but only while the setting is on.
    void Play(std::string_view key) const;

  private:
    VibrateDatabase _vibrateDB;
    std::function<bool()> _readSettings;
};

}  // namespace Utility::Vibrate
