// A bomb on the road.
#include "stage_play/field/Bomb.h"

#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/tower/TowerFloor.h"

namespace Assets::MainGame::InGame::FieldObjects {

// Arms a bomb so that the first floor collider to enter it hides the model and starts the blast:
// Awake binds the trigger, TriggerEnter filters by collider type, and _isExplosion turns later
// hits into no-ops.
void Bomb::SetParts(const Parts& parts) {
    _explosion = parts.explosion;
    _model = parts.model;
    _coll = parts.coll;
}

void Bomb::Awake() {
    if (_coll) _coll->EventTriggerEnter = [this](Engine::Collider& other) { TriggerEnter(other); };
    _isExplosion = false;
}

void Bomb::TriggerEnter(Engine::Collider& other) {
    const auto* info = other.GetComponent<ColliderInfo>();
    if (info != nullptr && info->Type == Players::TowerFloor::COLLIDER_TAG) Explosion();
}

void Bomb::Explosion() {
    // The flag is set before the blast is activated, so a call that comes back here during
    // Activate ends at this check.
    if (_isExplosion) return;
    if (_model) _model->SetActive(false);
    _isExplosion = true;
    if (_explosion) _explosion->Activate();
}

void Bomb::RemapReferences(const Engine::CloneMap& map) {
    _explosion.Remap(map);
    _model.Remap(map);
    _coll.Remap(map);
}

}  // namespace Assets::MainGame::InGame::FieldObjects
