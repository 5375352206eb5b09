// Builds the goal area's giant by code, the way its template would be authored: a hulking horned figure
// with its animator (stomp and kick events), sensing sphere, hit-point bar, kicking foot and agent.
#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "stage_play/enemy/Enemy.h"

namespace Assets::MainGame::InGame::Enemies {

class EnemyModel {
  public:
    static constexpr float AGENT_RADIUS = 0.8f;
    static constexpr float GAUGE_HEIGHT = 5.4f;
    static constexpr float GAUGE_WIDTH = 2.6f;
    // Clip times of the landing moments.
    static constexpr float STOMP_CLIP = 1.f;
    static constexpr float STOMP_LANDS = 0.6f;
    static constexpr float KICK_CLIP = 1.2f;
    static constexpr float KICK_LANDS = 0.7f;

    // Brings the goal area's enemy marker to life: the giant stands on it, facing where the marker faces.
    // Works on templates too.
    static Enemy& Build(Engine::GameObject& marker);

    // Idle, Walk, Stomp, Kick and Down chosen by "State".
    static std::shared_ptr<const Engine::AnimatorController> Controller();
};

}  // namespace Assets::MainGame::InGame::Enemies
