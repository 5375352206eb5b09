// A bomb's blast.
#include "stage_play/field/Explosion.h"

#include "platform/render_state/ParticleSystem.h"
#include "stage_play/runner/Player.h"

namespace Assets::MainGame::InGame::FieldObjects {

// Shows the hidden effect, plays its particles if it has them, and passes the blast's own position
// to the runner; a missing effect does not stop the knock-out.
void Explosion::Activate() {
    if (_eff) {
        _eff->SetActive(true);
        if (auto* particles = _eff->GetComponent<Engine::ParticleSystem>()) particles->Play();
    }
    if (Players::Player* player = Players::Player::Inst.Get()) player->Explosion(GetTransform().Position());
}

}  // namespace Assets::MainGame::InGame::FieldObjects
