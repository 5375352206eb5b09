// The vibration table: reading and lookup by key.
#include "services/vibration/VibrateDatabase.h"

namespace Utility::Vibrate {

// Turns the "data" array of a JSON record into effects in file order, which Load then scans from
// the front. LoadAsset passes this function to the JSON reader to do the conversion.
VibrateDatabase VibrateDatabase::FromJson(const Engine::JsonReader& record) {
    std::vector<VibrateDatum> data;
    for (const auto& entry : record.Array("data")) {
        data.emplace_back(entry.String("key"), entry.Int("iosSoundId"), entry.Float("androidVibrateTime"),
                          entry.Float("androidDelayTime"));
    }
    return VibrateDatabase(std::move(data));
}

VibrateDatabase VibrateDatabase::LoadAsset(std::string_view relativePath) {
    return Engine::JsonReader::ReadAsset(relativePath, FromJson);
}

// The pointer refers into this table, so it must not outlive it.
const VibrateDatum* VibrateDatabase::Load(std::string_view key) const {
    for (const VibrateDatum& datum : _data) {
        if (datum.IsMatchKey(key)) return &datum;
    }
    return nullptr;
}

}  // namespace Utility::Vibrate
