// Tuning of the goal enemy: reading and the strength of a stage.
#include "stage_play/settings/EnemySettings.h"

#include <cmath>

// Reads the enemy's numbers from a JSON record, checks the walk speed, and scales health and
// attack geometrically by stage.
EnemySettings EnemySettings::FromJson(const Engine::JsonReader& record) {
    EnemySettings settings;
    settings.HP = record.Float("HP");
    settings.Atk = record.Float("Atk");
    settings.HpCoefficient = record.Float("HpCoefficient");
    settings.AtkCoefficient = record.Float("AtkCoefficient");
    settings.KickForce = record.Float("KickForce");
    settings.AtkRange = record.Float("AtkRange");
    settings.FootSize = record.Float("FootSize");
    settings.KickDistance = record.Float("KickDistance");
    settings.WalkSpeed = record.Float("WalkSpeed");
    // Zero is accepted; the failure is raised on the WalkSpeed field itself.
    if (settings.WalkSpeed < 0.f) record.Field("WalkSpeed").Fail("expected 0 or more");
    return settings;
}

EnemySettings EnemySettings::LoadAsset(std::string_view relativePath) {
    return Engine::JsonReader::ReadAsset(relativePath, FromJson);
}

// Stage 1 gives exponent 0, so HP unchanged; HP 100 with coefficient 1.5 gives 100 × 1.5² = 225 at
// stage 3.
float EnemySettings::HpAtStage(int stageNumber) const {
    return HP * std::pow(HpCoefficient, static_cast<float>(stageNumber - 1));
}

float EnemySettings::AtkAtStage(int stageNumber) const {
    return Atk * std::pow(AtkCoefficient, static_cast<float>(stageNumber - 1));
}
