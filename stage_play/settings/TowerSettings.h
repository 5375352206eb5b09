// Tuning of the tower: floor models by level, run cameras by runner level, the forces that throw floors off.
#pragma once

#include <string_view>
#include <vector>

#include "platform/util/JsonReader.h"
#include "stage_play/settings/CameraData.h"
#include "stage_play/settings/TowerData.h"

class TowerSettings {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/TowerSettings.json";
    // One floor model, and one soldier rank, per model rank 1 to 4.
    static constexpr int MAX_MODEL_RANK = 4;
    // The run cameras the main game scene builds for the camera table; the goal camera comes after them.
    static constexpr int RUN_CAMERA_COUNT = 3;

    std::vector<TowerData> Datas;
    std::vector<CameraData> CameraDatas;
    float CollisionForce = 0.f;
    float ExplosionForce = 0.f;

    static TowerSettings FromJson(const Engine::JsonReader& record);
    static TowerSettings LoadAsset(std::string_view relativePath = ASSET_PATH);

    // The Level of the first row whose Years hold `years`; the last row's when none does or that Level is 0.
    // Throws std::out_of_range on an empty table.
    int FindModelRank(int years) const;
    // The CameraID of the first row whose Floors hold `level`; the last row's when none does.
    // Throws std::out_of_range on an empty table.
    int FindCameraID(int level) const;
};
