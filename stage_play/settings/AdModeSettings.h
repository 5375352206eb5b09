// Advertisement-mode flags, carried by the stage driver and the runner.
#pragma once

#include <string_view>

#include "platform/util/JsonReader.h"

class AdModeSettings {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/AdModeSettings.json";

    bool ON = false;
    bool ShowReward = true;

    static AdModeSettings FromJson(const Engine::JsonReader& record);
    static AdModeSettings LoadAsset(std::string_view relativePath = ASSET_PATH);
};
