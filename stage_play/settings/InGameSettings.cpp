// The root tuning record of a run: reading it and the topic records it refers to.
#include "stage_play/settings/InGameSettings.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/util/Resources.h"

namespace {

// A referenced file, taken relative to the folder of the record that names it.
std::string Sibling(std::string_view recordPath, const Engine::JsonReader& record, std::string_view key) {
    std::string path =
        (std::filesystem::path(recordPath).parent_path() / record.String(key)).generic_string();
    // Checked here, before the topic record is opened, so that a bad file name is reported against
    // the key that holds it. With a record at settings/InGameSettings.json, the value
    // TowerSettings.json becomes settings/TowerSettings.json.
    if (!Engine::Resources::Exists(path)) {
        record.Field(key).Fail(
            fmt::format("no such file {} under the asset root {}", path, Engine::Resources::Root().string()));
    }
    return path;
}

}  // namespace

InGameSettings InGameSettings::LoadAsset(std::string_view relativePath) {
    // Read needs the path as well as the record, since the file names inside mean nothing without
    // the folder they are relative to; the lambda carries it along.
    return Engine::JsonReader::ReadAsset(
        relativePath, [&](const Engine::JsonReader& record) { return Read(relativePath, record); });
}

InGameSettings InGameSettings::Read(std::string_view relativePath, const Engine::JsonReader& record) {
    InGameSettings settings;
    settings.Speed = record.Float("Speed");
    if (settings.Speed < 0.f) record.Field("Speed").Fail("a runner cannot run backwards: expected 0 or more");
    // The leading :: is needed because inside the class the member TowerSettings hides the type of
    // the same name. The pointer is to const, so no reader that shares the record can change it
    // for the others.
    settings.TowerSettings = std::make_shared<const ::TowerSettings>(
        ::TowerSettings::LoadAsset(Sibling(relativePath, record, "TowerSettings")));
    settings.SoldierSettings = std::make_shared<const ::SoldierSettings>(
        ::SoldierSettings::LoadAsset(Sibling(relativePath, record, "SoldierSettings")));
    settings.EnemySettings = std::make_shared<const ::EnemySettings>(
        ::EnemySettings::LoadAsset(Sibling(relativePath, record, "EnemySettings")));
    settings.ObstacleSettings = std::make_shared<const ::ObstacleSettings>(
        ::ObstacleSettings::LoadAsset(Sibling(relativePath, record, "ObstacleSettings")));
    return settings;
}
