// A UI slider: a value between a minimum and a maximum, shown by a fill rectangle and set by dragging.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerDragHandler.h"

namespace Engine {

class RectTransform;

class Slider final : public Cloneable<Slider, Component>,
                     public PointerDownHandler,
                     public PointerDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Changing a bound keeps the value inside, raising the change event when it moves.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    // Clamped to the bounds and, with whole numbers, rounded; the change event runs when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Event<void(float)>& OnValueChanged() { return _onValueChanged; }

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    // The rectangle whose anchors span the filled part of the slider's rectangle.
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* fill);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateFill();
    void SetFromPointer(const PointerEventData& data);

    float _minValue = 0.f;
    float _maxValue = 1.f;
    float _value = 0.f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _fillRect;
    bool _interactable = true;
    Event<void(float)> _onValueChanged;
};

}  // namespace Engine
