// Beside a soldier's animator: the attack animation's hit moment damages the goal enemy.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Assets::MainGame::InGame::Soldiers {

class Soldier;

class SoldierAnimEvent : public Engine::Cloneable<SoldierAnimEvent, Engine::Component> {
  public:
    static constexpr const char* ATTACK = "Attack";

    void SetSoldier(Soldier* soldier);
    // Enemy::Inst takes the soldier's Atk.
    void Attack();

  protected:
    void OnAnimationEvent(const std::string& name) override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Handle<Soldier> _soldier;
};

}  // namespace Assets::MainGame::InGame::Soldiers
