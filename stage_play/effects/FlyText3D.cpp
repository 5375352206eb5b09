// The world pop-up text.
#include "stage_play/effects/FlyText3D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"

namespace Assets::MainGame::InGame::Effects {

// Shows a text that climbs, waits and then hides, destroying its object if asked. Init sets the
// text, hides the root and chooses the ending; Play, called afterwards, puts the root back at its
// local origin, shows it and runs the tween. Without a root, Play does nothing.
void FlyText3D::SetParts(Engine::WorldLabel* text, Engine::Transform* flyRoot) {
    _text = text;
    _flyRoot = flyRoot != nullptr ? &flyRoot->GetGameObject() : nullptr;
}

void FlyText3D::SetTiming(float lifetime, float height, float duration) {
    _lifetime = lifetime;
    _height = height;
    _duration = duration;
}

void FlyText3D::Init(const std::string& text, bool destroyAfter) {
    if (_text) _text->SetText(text);
    if (_flyRoot) _flyRoot->SetActive(false);
    _delete = destroyAfter;
}

void FlyText3D::Play() {
    if (!_flyRoot) return;
    Engine::Transform& root = _flyRoot->GetTransform();
    root.SetLocalPosition(Engine::VECTOR3_ZERO);
    _flyRoot->SetActive(true);
    Engine::Handle<FlyText3D> self = this;
    // The wait is what the climb leaves of the lifetime: a lifetime of 1 and a duration of 0.25
    // give 0.75. The lifetime should therefore not be shorter than the duration.
    Engine::Tween::Sequence()
        .Append(Engine::Tween::LocalMoveY(root, _height, _duration))
        .AppendInterval(_lifetime - _duration)
        .AppendCallback([self] {
            if (!self) return;
            if (self->_flyRoot) self->_flyRoot->SetActive(false);
            if (self->_delete) Engine::Destroy(&self->GetGameObject());
        })
        .SetLink(GetGameObject());
}

void FlyText3D::RemapReferences(const Engine::CloneMap& map) {
    _text.Remap(map);
    _flyRoot.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Effects
