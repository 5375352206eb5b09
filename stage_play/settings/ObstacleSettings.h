// Tuning of the obstacles: animation speed by obstacle id.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/util/JsonReader.h"
#include "stage_play/settings/ObstractData.h"

class ObstacleSettings {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/ObstacleSettings.json";

    std::vector<ObstractData> Datas;

    static ObstacleSettings FromJson(const Engine::JsonReader& record);
    static ObstacleSettings LoadAsset(std::string_view relativePath = ASSET_PATH);

    // The AnimSpeed of the first row with this ID; none for id 0 or an id no row carries,
    // in which case the obstacle keeps its authored speed.
    std::optional<float> FindAnimSpeed(int id) const;
};
