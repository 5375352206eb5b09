// Tuning of the soldiers: one row per soldier level, and the distance at which a launched soldier attacks.
#pragma once

#include <string_view>
#include <vector>

#include "platform/util/JsonReader.h"
#include "stage_play/settings/SoldierData.h"

class SoldierSettings {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/SoldierSettings.json";
    // Floors carry soldiers of levels 1 to 4, so the table needs a row for each.
    static constexpr int MIN_ROWS = 4;

    // Row i serves soldiers of level i + 1.
    std::vector<SoldierData> Datas;
    float AtkRange = 0.f;

    static SoldierSettings FromJson(const Engine::JsonReader& record);
    static SoldierSettings LoadAsset(std::string_view relativePath = ASSET_PATH);

    // Throws std::out_of_range for a level without a row.
    const SoldierData& GetData(int level) const;
};
