// Tuning of the goal enemy: stage-1 strength, its growth per stage, its reach, kick and walk.
#pragma once

#include <string_view>

#include "platform/util/JsonReader.h"

class EnemySettings {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/EnemySettings.json";

    float HP = 0.f;
    float Atk = 0.f;
    float HpCoefficient = 1.f;
    float AtkCoefficient = 1.f;
    float KickForce = 0.f;
    float AtkRange = 1.5f;
    float FootSize = 1.f;
    float KickDistance = 5.f;
    float WalkSpeed = 1.5f;

    static EnemySettings FromJson(const Engine::JsonReader& record);
    static EnemySettings LoadAsset(std::string_view relativePath = ASSET_PATH);

    // HP × HpCoefficient^(stageNumber − 1).
    float HpAtStage(int stageNumber) const;
    // Atk × AtkCoefficient^(stageNumber − 1).
    float AtkAtStage(int stageNumber) const;
};
