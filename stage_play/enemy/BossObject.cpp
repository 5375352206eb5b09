// The boss's inhale animation.
#include "stage_play/enemy/BossObject.h"

namespace Assets::MainGame::InGame::Enemies {

void BossObject::PlayInhaleAnim() {
    if (_animator) _animator->Play(INHALE_STATE);
}

}  // namespace Assets::MainGame::InGame::Enemies
