// UI buttons.
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// Turns pointer events into a pressed flag, a tint and click notifications. Pointer down and up
// set and clear the flag, and each change ends in ApplyTint, which derives the colour afresh from
// the flag, the button's own switch and the canvas groups above. LateUpdate repeats that step
// because a group can change without telling the button. The press point queries walk all buttons
// and return the centres of those that could be pressed.
std::optional<Vector2> Button::FindPressPoint(const std::string& name) {
    for (PressPoint& press : PressPoints()) {
        if (press.name == name) return press.point;
    }
    return std::nullopt;
}

std::vector<Button::PressPoint> Button::PressPoints() {
    // Canvas scale and position feed TransformPoint below, so they must match the current screen
    // size first.
    Canvas::RefreshAll();
    std::vector<PressPoint> points;
    for (Button* button : GameObject::FindObjectsOfType<Button>()) {
        GameObject& object = button->GetGameObject();
        if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr || Canvas::RootOf(object) == nullptr) continue;
        const Vector2 center = rect->GetRect().Center();
        points.push_back(
            {object.Name(), Vector2(object.GetTransform().TransformPoint({center.x, center.y, 0.f}))});
    }
    return points;
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Switching off drops a held press, so switching on again before the release shows the normal
    // tint.
    if (!interactable) _pressed = false;
    ApplyTint();
}

bool Button::IsInteractable() const {
    return _interactable && CanvasGroup::InteractableFor(GetGameObject());
}

Button::TintState Button::GetTintState() const {
    // Disabled is tested first, so it wins over a press still being held.
    if (!IsInteractable()) return TintState::Disabled;
    return _pressed ? TintState::Pressed : TintState::Normal;
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The old graphic gets a default tint, or it would keep the button's last colour after being
    // replaced.
    if (Graphic* old = _targetGraphic.Get()) old->SetTint({});
    _targetGraphic = graphic;
    ApplyTint();
}

void Button::SetTintColors(const Color& normal, const Color& pressed, const Color& disabled) {
    _normalColor = normal;
    _pressedColor = pressed;
    _disabledColor = disabled;
    ApplyTint();
}

const Color& Button::TintColor(TintState state) const {
    switch (state) {
        case TintState::Pressed:
            return _pressedColor;
        case TintState::Disabled:
            return _disabledColor;
        case TintState::Normal:
            break;
    }
    return _normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
    _pressed = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Checked again here because the button may have been switched off between press and release.
    if (IsActiveAndEnabled() && IsInteractable()) _onClick.Invoke();
}

void Button::Awake() {
    ApplyTint();
}

void Button::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Button::LateUpdate() {
    ApplyTint();
}

void Button::ApplyTint() {
    // Looked up late, so a graphic added after the button is still found.
    if (!_targetGraphic) _targetGraphic = GetGameObject().GetComponent<Graphic>();
    if (Graphic* graphic = _targetGraphic.Get()) graphic->SetTint(TintColor(GetTintState()));
}

}  // namespace Engine
