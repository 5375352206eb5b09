// Tuning of the obstacles: reading and the lookup by obstacle id.
#include "stage_play/settings/ObstacleSettings.h"

// Reads the obstacle rows in file order and looks up an animation speed by id. The order matters
// for duplicate ids, as the search stops at the first match. A speed of 0 passes the check and is
// a real answer, distinct from the empty result.
ObstacleSettings ObstacleSettings::FromJson(const Engine::JsonReader& record) {
    ObstacleSettings settings;
    for (const auto& row : record.Array("Datas")) {
        settings.Datas.push_back({row.Int("ID"), row.Float("AnimSpeed")});
        if (settings.Datas.back().AnimSpeed < 0.f) row.Field("AnimSpeed").Fail("expected 0 or more");
    }
    return settings;
}

ObstacleSettings ObstacleSettings::LoadAsset(std::string_view relativePath) {
    return Engine::JsonReader::ReadAsset(relativePath, FromJson);
}

std::optional<float> ObstacleSettings::FindAnimSpeed(int id) const {
    for (const ObstractData& data : Datas) {
        if (data.ID == id) return data.ID != 0 ? std::optional<float>(data.AnimSpeed) : std::nullopt;
    }
    return std::nullopt;
}
