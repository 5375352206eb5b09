// Builds a soldier by code, the way its template would be authored: a small figure coloured and armed by
// level, its animator with the "State" parameter and the hit event, a limp body, a navigation agent and a
// death effect.
#pragma once

#include <array>
#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"
#include "stage_play/soldier/Soldier.h"

namespace Assets::MainGame::InGame::Soldiers {

class SoldierModel {
  public:
    static constexpr int LEVEL_COUNT = 4;
    // A soldier stands this tall, so several fit on one storey of the tower.
    static constexpr float HEIGHT = 0.62f;
    static constexpr float AGENT_RADIUS = 0.15f;
    static constexpr float RUN_SPEED = 3.5f;
    // The hit moment within the attack clip.
    static constexpr float ATTACK_CLIP = 0.5f;
    static constexpr float ATTACK_HIT = 0.3f;

    // Uniform colour of each level, 1 to 4: green recruits, blue guards, purple knights, gold champions.
    static Engine::Color LevelColor(int level);

    // A soldier of level (1 to 4) under parent at localPos, facing the parent's forward. Works on
    // templates too. Throws std::invalid_argument for another level.
    static Soldier& Build(Engine::Transform& parent, int level, const Engine::Vector3& localPos);

    // Idle, Run and Attack chosen by "State"; the attack clip sends "Attack" at its hit moment.
    static std::shared_ptr<const Engine::AnimatorController> Controller();
};

}  // namespace Assets::MainGame::InGame::Soldiers
