// Beside the enemy's animator: the stomp's landing and the kick's landing reach the enemy.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Assets::MainGame::InGame::Enemies {

class Enemy;

class EnemyAnimEvent : public Engine::Cloneable<EnemyAnimEvent, Engine::Component> {
  public:
    static constexpr const char* ATTACK = "Attack";
    static constexpr const char* KICK = "Kick";

    void SetEnemy(Enemy* enemy);
    void Attack();
    void Kick();

  protected:
    void OnAnimationEvent(const std::string& name) override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Handle<Enemy> _enemy;
};

}  // namespace Assets::MainGame::InGame::Enemies
