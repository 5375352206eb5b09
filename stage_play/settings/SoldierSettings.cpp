// Tuning of the soldiers: reading, the row-count check and the lookup by level.
#include "stage_play/settings/SoldierSettings.h"

#include <stdexcept>

#include <fmt/format.h>

// Reads the soldier rows and the attack range, and serves a row by level. FromJson insists on
// MIN_ROWS rows but accepts more, and GetData goes by the actual row count, so a fifth row makes
// level 5 valid.
SoldierSettings SoldierSettings::FromJson(const Engine::JsonReader& record) {
    SoldierSettings settings;
    const auto datas = record.Array("Datas");
    for (const auto& row : datas) settings.Datas.push_back({row.Float("hp"), row.Float("atk")});
    if (settings.Datas.size() < MIN_ROWS) {
        record.Field("Datas").Fail(fmt::format("expected at least {} rows (soldier levels 1 to {}), found {}",
                                               MIN_ROWS, MIN_ROWS, settings.Datas.size()));
    }
    settings.AtkRange = record.Float("AtkRange");
    return settings;
}

SoldierSettings SoldierSettings::LoadAsset(std::string_view relativePath) {
    return Engine::JsonReader::ReadAsset(relativePath, FromJson);
}

const SoldierData& SoldierSettings::GetData(int level) const {
    if (level < 1 || level > static_cast<int>(Datas.size())) {
        throw std::out_of_range(
            fmt::format("SoldierSettings has no row for soldier level {} ({} rows)", level, Datas.size()));
    }
    // Levels count from 1 and rows from 0: level 1 reads Datas[0]. The reference points into
    // Datas, so it must not outlive this record or a change to the vector.
    return Datas[static_cast<std::size_t>(level - 1)];
}
