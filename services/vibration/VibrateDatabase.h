// The vibration table: effects by key, authored in settings/VibrateDatabase.json.
#pragma once

#include <string_view>
#include <vector>

#include "platform/util/JsonReader.h"
#include "services/vibration/VibrateDatum.h"

namespace Utility::Vibrate {

class VibrateDatabase {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/VibrateDatabase.json";

    VibrateDatabase() = default;
    explicit VibrateDatabase(std::vector<VibrateDatum> data) : _data(std::move(data)) {}

    static VibrateDatabase FromJson(const Engine::JsonReader& record);
    static VibrateDatabase LoadAsset(std::string_view relativePath = ASSET_PATH);

    // The first entry with this key, or null.
    const VibrateDatum* Load(std::string_view key) const;

  private:
    std::vector<VibrateDatum> _data;
};

}  // namespace Utility::Vibrate
