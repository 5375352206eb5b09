// Effect switches of the goal enemy.
#pragma once

#include <string_view>

#include "platform/util/JsonReader.h"

namespace Assets::MainGame::InGame::FieldObjects::Enemy {

// Holds one switch, set at construction and read through a getter; with no setter, changing it
// means assigning a whole new object.
class EnemyEffectSettings {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/EnemyEffectSettings.json";

    EnemyEffectSettings() = default;
    explicit EnemyEffectSettings(bool enableBloodEffect) : _enableBloodEffect(enableBloodEffect) {}

    static EnemyEffectSettings FromJson(const Engine::JsonReader& record);
    static EnemyEffectSettings LoadAsset(std::string_view relativePath = ASSET_PATH);

    bool EnableBloodEffect() const { return _enableBloodEffect; }

  private:
    // Stays off in a default-constructed object, so blood needs an explicit true.
    bool _enableBloodEffect = false;
};

}  // namespace Assets::MainGame::InGame::FieldObjects::Enemy
