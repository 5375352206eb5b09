// Effect switches of the goal enemy: reading.
#include "stage_play/settings/EnemyEffectSettings.h"

namespace Assets::MainGame::InGame::FieldObjects::Enemy {

// Builds the settings from the record's single switch through the explicit constructor; LoadAsset
// passes that same function to ReadAsset for the asset at relativePath.
EnemyEffectSettings EnemyEffectSettings::FromJson(const Engine::JsonReader& record) {
    return EnemyEffectSettings(record.Bool("enableBloodEffect"));
}

EnemyEffectSettings EnemyEffectSettings::LoadAsset(std::string_view relativePath) {
    return Engine::JsonReader::ReadAsset(relativePath, FromJson);
}

}  // namespace Assets::MainGame::InGame::FieldObjects::Enemy
