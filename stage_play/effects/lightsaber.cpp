// The scrolling glow line.
#include "stage_play/effects/lightsaber.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Assets::MainGame::InGame::Effects {

// Stores the end marker's local position once as its resting place; each frame then eases the
// marker toward it, copies both markers' world positions into the line and scrolls the texture of
// the second material.
void lightsaber::Start() {
    _lineRend = GetGameObject().GetComponent<Engine::LineRenderer>();
    if (endPos) _endPosExtendedPos = endPos->GetTransform().LocalPosition();
}

void lightsaber::Update() {
    Engine::LineRenderer* line = _lineRend.Get();
    if (line == nullptr || !startPos || !endPos) return;
    Engine::Transform& end = endPos->GetTransform();
    // At 60 frames a second the share is 5/60, about 0.083 of the remaining gap; the clamp stops a
    // frame longer than 0.2 s from overshooting.
    const float share = std::clamp(EXTEND_RATE * Engine::Time::DeltaTime(), 0.f, 1.f);
    end.SetLocalPosition(end.LocalPosition() + (_endPosExtendedPos - end.LocalPosition()) * share);
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, startPos->GetTransform().Position());
    line->SetPosition(1, end.Position());
    textureOffset -= SCROLL_SPEED * Engine::Time::DeltaTime();
    // Keeps the offset small by adding whole repeats: -10.03 becomes -0.03.
    if (textureOffset < -10.f) textureOffset += 10.f;
    const auto& materials = line->SharedMaterials();
    if (materials.size() > 1 && materials[1])
        materials[1]->SetTextureOffset(Engine::Material::MAIN_TEXTURE, {textureOffset, 0.f});
}

void lightsaber::RemapReferences(const Engine::CloneMap& map) {
    startPos.Remap(map);
    endPos.Remap(map);
    _lineRend.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Effects
