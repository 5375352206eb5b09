// Tuning of the tower: reading, checks of the authored tables, and the two table lookups.
#include "stage_play/settings/TowerSettings.h"

#include <stdexcept>

#include <fmt/format.h>

// Reads the floor-model and camera tables and answers lookups in them by level. Both tables are
// searched from the top, so row order decides where ranges overlap, and the last row serves any
// value outside all ranges, even one below the first. FromJson therefore rejects empty tables and
// numbers out of bounds, which the lookups then rely on.
TowerSettings TowerSettings::FromJson(const Engine::JsonReader& record) {
    TowerSettings settings;
    const auto datas = record.Array("Datas");
    if (datas.empty()) record.Field("Datas").Fail("expected at least one row");
    for (const auto& row : datas) {
        TowerData data{HXUL::DataType::ValueRangeInt::FromJson(row.Field("Years")), row.Int("Level")};
        if (data.Level < 0 || data.Level > MAX_MODEL_RANK) {
            row.Fail(fmt::format("Level {} is neither a model rank from 1 to {} nor 0 (use the last row)",
                                 data.Level, MAX_MODEL_RANK));
        }
        settings.Datas.push_back(data);
    }
    // A Level of 0 sends FindModelRank to the last row, so that row must carry a real rank itself.
    // This check and the lookup need at least one row, which the test for an empty array ensures.
    if (settings.Datas.back().Level == 0) {
        datas.back().Fail(
            fmt::format("the last row is the fallback and needs a Level of 1 to {}", MAX_MODEL_RANK));
    }

    const auto cameraDatas = record.Array("CameraDatas");
    if (cameraDatas.empty()) record.Field("CameraDatas").Fail("expected at least one row");
    for (const auto& row : cameraDatas) {
        CameraData data{HXUL::DataType::ValueRangeInt::FromJson(row.Field("Floors")), row.Int("CameraID")};
        // Unlike Level, 0 is an ordinary value here and has no fallback meaning. With
        // RUN_CAMERA_COUNT at 3, the ids 0, 1 and 2 pass and 3 is refused.
        if (data.CameraID < 0 || data.CameraID >= RUN_CAMERA_COUNT) {
            row.Fail(fmt::format("CameraID {} is not one of the run cameras 0 to {}", data.CameraID,
                                 RUN_CAMERA_COUNT - 1));
        }
        settings.CameraDatas.push_back(data);
    }
    settings.CollisionForce = record.Float("CollisionForce");
    settings.ExplosionForce = record.Float("ExplosionForce");
    return settings;
}

TowerSettings TowerSettings::LoadAsset(std::string_view relativePath) {
    return Engine::JsonReader::ReadAsset(relativePath, FromJson);
}

int TowerSettings::FindModelRank(int years) const {
    if (Datas.empty()) throw std::out_of_range("TowerSettings.Datas is empty: no model rank for any level");
    for (const TowerData& data : Datas) {
        // With rows of Level 1, 0 and 4, a value held by the second row's Years gives 4, taken
        // from the last row.
        if (data.Years.Between(years)) return data.Level != 0 ? data.Level : Datas.back().Level;
    }
    return Datas.back().Level;
}

int TowerSettings::FindCameraID(int level) const {
    if (CameraDatas.empty())
        throw std::out_of_range("TowerSettings.CameraDatas is empty: no camera for any level");
    for (const CameraData& data : CameraDatas) {
        if (data.Floors.Between(level)) return data.CameraID;
    }
    return CameraDatas.back().CameraID;
}
