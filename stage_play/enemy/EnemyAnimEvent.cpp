// The enemy's stomp and kick moments.
#include "stage_play/enemy/EnemyAnimEvent.h"

#include "stage_play/enemy/Enemy.h"

namespace Assets::MainGame::InGame::Enemies {

// Turns named animation events into calls on the linked enemy, one for the stomp's landing and one
// for the kick's; other names do nothing, nor does an event while no enemy is linked.
void EnemyAnimEvent::SetEnemy(Enemy* enemy) {
    _enemy = enemy;
}

void EnemyAnimEvent::Attack() {
    if (_enemy) _enemy->Attack();
}

void EnemyAnimEvent::Kick() {
    if (_enemy) _enemy->Kick();
}

void EnemyAnimEvent::OnAnimationEvent(const std::string& name) {
    if (name == ATTACK) {
        Attack();
    } else if (name == KICK) {
        Kick();
    }
}

void EnemyAnimEvent::RemapReferences(const Engine::CloneMap& map) {
    _enemy.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Enemies
