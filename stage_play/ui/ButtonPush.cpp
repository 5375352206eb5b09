// The button's press feedback.
#include "stage_play/ui/ButtonPush.h"

#include "platform/core/GameObject.h"

namespace Assets::MainGame::UI {

// Eases a button's scale each frame towards its enlarged or its original size, as chosen by a flag
// that the pointer events set.
void ButtonPush::Awake() {
    _defaultScale = GetTransform().LocalScale();
    _btn = GetGameObject().GetComponent<Engine::Button>();
}

void ButtonPush::OnPointerDown(const Engine::PointerEventData&) {
    _isPush = true;
}

void ButtonPush::OnPointerUp(const Engine::PointerEventData&) {
    _isPush = false;
}

void ButtonPush::Update() {
    Engine::Vector3 wanted = _defaultScale;
    if (_isPush) {
        // A button disabled while held keeps its present scale until the pointer is released.
        if (_btn && !_btn->IsInteractable()) return;
        wanted = _defaultScale * PUSH_SCALE;
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 scale = transform.LocalScale();
    // From 1 towards 1.2, successive frames give 1.14 and then 1.182.
    transform.SetLocalScale(scale + (wanted - scale) * FOLLOW);
}

}  // namespace Assets::MainGame::UI
