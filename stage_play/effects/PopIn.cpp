// The pop-in of an effect.
#include "stage_play/effects/PopIn.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace Assets::MainGame::InGame::Effects {

// Reads the object's own scale before shrinking it, since that is the tween's target: a scale of 2
// starts at 0.6 and grows back to 2.
void PopIn::Start() {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 full = transform.LocalScale();
    transform.SetLocalScale(full * START_SCALE);
    Engine::Tween::Scale(transform, full, _duration).SetEase(Engine::Ease::OutBack).SetLink(GetGameObject());
}

}  // namespace Assets::MainGame::InGame::Effects
