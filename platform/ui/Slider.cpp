// UI sliders.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine {

// Every change of value ends in Set, which constrains it, stores it, resizes the fill and then
// raises the change event if it is wanted and the value moved. Bound and whole-number setters pass
// the current value through Set again so that it obeys the new rule at once. Pointer presses and
// drags become a fraction along the slider's rectangle, which SetNormalizedValue turns into a
// value. Direction affects only the fill and the reading of the pointer, not the stored value.
void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // Equal or reversed bounds give 0 here, which avoids a division by zero and leaves the fill
    // empty.
    const float span = _maxValue - _minValue;
    return span > 0.f ? (_value - _minValue) / span : 0.f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(std::lerp(_minValue, _maxValue, std::clamp(normalized, 0.f, 1.f)));
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateFill();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateFill();
}

float Slider::Constrain(float value) const {
    // Bounds in either order, as they pass through each other while being set one at a time.
    const float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    if (!_wholeNumbers) return value;
    // The nearest whole number inside the bounds, when there is one.
    const float whole = std::clamp(std::round(value), std::ceil(low), std::floor(high));
    return std::clamp(whole, low, high);
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    // Compared after constraining: with bounds 0 to 1 and a value of 1, setting 5 raises no event.
    const bool changed = constrained != _value;
    _value = constrained;
    // The fill is updated before the event, so a listener already sees the slider in its new
    // state.
    UpdateFill();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Slider::UpdateFill() {
    RectTransform* fill = _fillRect.Get();
    if (fill == nullptr) return;
    const float n = NormalizedValue();
    switch (_direction) {
        case Direction::LeftToRight:
            fill->SetAnchors({0.f, 0.f}, {n, 1.f});
            break;
        case Direction::RightToLeft:
            // Anchors are fractions of the parent: at n = 0.25 the fill covers 0.75 to 1, growing
            // from the right edge.
            fill->SetAnchors({1.f - n, 0.f}, {1.f, 1.f});
            break;
        case Direction::BottomToTop:
            fill->SetAnchors({0.f, 0.f}, {1.f, n});
            break;
        case Direction::TopToBottom:
            fill->SetAnchors({0.f, 1.f - n}, {1.f, 1.f});
            break;
    }
}

void Slider::OnPointerDown(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!_interactable || !CanvasGroup::InteractableFor(GetGameObject())) return;
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    Vector2 local;
    if (rect == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.position, local)) {
        return;
    }
    const Rect area = rect->GetRect();
    const bool horizontal = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    const float length = horizontal ? area.width : area.height;
    if (length <= 0.f) return;
    // Measured from the area's own edge: with x = -50, width 200 and local.x = 100, along is 0.75.
    float along = horizontal ? (local.x - area.x) / length : (local.y - area.y) / length;
    // Mirrored to match UpdateFill, so the fill's moving edge follows the pointer. A pointer
    // beyond either end is clamped by SetNormalizedValue.
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) along = 1.f - along;
    SetNormalizedValue(along);
}

}  // namespace Engine
