// A gate on the road.
#include "stage_play/field/Gate.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/render_state/ParticleSystem.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/runner/Player.h"

namespace Assets::MainGame::InGame::FieldObjects {

// Turns one touch by the runner's body into one buff. Awake hooks the hit box and writes the label
// from the type and value set earlier. TriggerEnter then closes the paired gate, shows the effect,
// hands the buff to the Player on the collider's root object and destroys the gate. Active is the
// state a pair shares to keep either gate from being taken after the other.
void Gate::SetParts(const Parts& parts) {
    _txtBuff = parts.txtBuff;
    _hitBox = parts.hitBox;
    _effPrefab = parts.effPrefab;
}

// Stores the values without touching the label, so call it before Awake or follow it with SetText.
void Gate::SetBuff(GameParams::BuffType type, float value) {
    _type = type;
    _buffValue = value;
}

void Gate::Awake() {
    if (_hitBox) _hitBox->EventTriggerEnter = [this](Engine::Collider& other) { TriggerEnter(other); };
    SetText();
}

// FLOOR with 2.5 gives "+3F", while -0.4 rounds to zero and gives "F" alone. A type with neither
// suffix gives an empty string.
std::string Gate::BuffText(GameParams::BuffType type, float value) {
    const char* suffix = nullptr;
    if (type == GameParams::BuffType::FLOOR) suffix = FLOOR;
    if (type == GameParams::BuffType::LEVEL) suffix = YEARS;
    if (suffix == nullptr) return {};
    // "+#;-#;": the sign always, whole numbers rounded away from zero, nothing for zero.
    const long rounded = std::lround(value);
    const std::string number = rounded == 0 ? std::string() : fmt::format("{:+d}", rounded);
    return number + suffix;
}

void Gate::SetText() {
    if (_txtBuff) _txtBuff->SetText(BuffText(_type, _buffValue));
}

void Gate::TriggerEnter(Engine::Collider& other) {
    const auto* info = other.GetComponent<ColliderInfo>();
    if (info == nullptr || info->Type != GameParams::ObjType::Player || !Active) return;
    // Closed before the buff is applied, so a runner touching both gates of a pair gets just one.
    if (Gate* pair = _pairGate.Get()) pair->Active = false;
    if (_effPrefab != nullptr) {
        Engine::GameObject& effect = Engine::GameObject::Instantiate(*_effPrefab);
        effect.GetTransform().SetPosition(GetTransform().Position() +
                                          Engine::Vector3{0.f, EFFECT_HEIGHT, 0.f});
        effect.GetTransform().SetLocalScale(Engine::Vector3{1.f});
        if (auto* particles = effect.GetComponent<Engine::ParticleSystem>()) particles->Play();
    }
    Active = false;
    if (info->RootObj) {
        if (auto* player = info->RootObj->GetComponent<Players::Player>()) player->Buff(_type, _buffValue);
    }
    Engine::Destroy(&GetGameObject());
}

void Gate::RemapReferences(const Engine::CloneMap& map) {
    _txtBuff.Remap(map);
    _hitBox.Remap(map);
    _pairGate.Remap(map);
}

}  // namespace Assets::MainGame::InGame::FieldObjects
