// The soldier's hit moment.
#include "stage_play/soldier/SoldierAnimEvent.h"

#include "platform/core/Debug.h"
#include "stage_play/enemy/Enemy.h"
#include "stage_play/soldier/Soldier.h"

namespace Assets::MainGame::InGame::Soldiers {

// Turns the attack clip's event into damage on the enemy. OnAnimationEvent reacts to the name
// ATTACK alone, and Attack reads the damage from the linked soldier at that moment. If the enemy
// or the soldier is gone, it logs a warning instead.
void SoldierAnimEvent::SetSoldier(Soldier* soldier) {
    _soldier = soldier;
}

void SoldierAnimEvent::Attack() {
    Enemies::Enemy* enemy = Enemies::Enemy::Inst.Get();
    if (enemy == nullptr || !_soldier) {
        Engine::Debug::LogWarning("a soldier hit with no enemy to take it");
        return;
    }
    enemy->Damage(_soldier->Atk());
}

void SoldierAnimEvent::OnAnimationEvent(const std::string& name) {
    if (name == ATTACK) Attack();
}

void SoldierAnimEvent::RemapReferences(const Engine::CloneMap& map) {
    _soldier.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Soldiers
