// The root tuning record of a run: forward speed and the four topic records it refers to.
#pragma once

#include <memory>
#include <string_view>

#include "platform/util/JsonReader.h"
#include "stage_play/settings/EnemySettings.h"
#include "stage_play/settings/ObstacleSettings.h"
#include "stage_play/settings/SoldierSettings.h"
#include "stage_play/settings/TowerSettings.h"

class InGameSettings {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/InGameSettings.json";

    float Speed = 0.f;
    // Shared so that readers such as the tower floors can keep their own reference; none in a fresh record.
    std::shared_ptr<const ::TowerSettings> TowerSettings;
    std::shared_ptr<const ::SoldierSettings> SoldierSettings;
    std::shared_ptr<const ::EnemySettings> EnemySettings;
    std::shared_ptr<const ::ObstacleSettings> ObstacleSettings;

    // The topic records are named by file, relative to this record's folder, and loaded with it.
    static InGameSettings LoadAsset(std::string_view relativePath = ASSET_PATH);

  private:
    static InGameSettings Read(std::string_view relativePath, const Engine::JsonReader& record);
};
