// A UI button: click listeners, an interactable switch, and a colour tint for its normal, pressed and off
// states.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerUpHandler.h"

namespace Engine {

// Other components on the button's object that implement the pointer handlers get the same down and up
// events (press feedback, hold-to-start controls), whether or not the button is interactable.
class Button final : public Cloneable<Button, Component>,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
  public:
    enum class TintState { Normal, Pressed, Disabled };

    // The screen point at the centre of the first active, interactable button on a canvas whose object
    // is named name; what a scripted "press" taps.
    static std::optional<Vector2> FindPressPoint(const std::string& name);
    // Every active, interactable button on a canvas with the point a press of it taps, in one walk of the
    // scenes; for callers that look for several names a frame.
    struct PressPoint {
        std::string name;
        Vector2 point;
    };
    static std::vector<PressPoint> PressPoints();

    // Raised on a click while the button is active and interactable.
    Event<void()>& OnClick() { return _onClick; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own switch and every canvas group above allow it.
    bool IsInteractable() const;

    TintState GetTintState() const;
    // The graphic that takes the tint; by default the first graphic on the button's object.
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    void SetTintColors(const Color& normal, const Color& pressed, const Color& disabled);
    const Color& TintColor(TintState state) const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    // Follows canvas groups that turned interaction off or on.
    void LateUpdate() override;

  private:
    void ApplyTint();

    Event<void()> _onClick;
    bool _interactable = true;
    bool _pressed = false;
    Handle<Graphic> _targetGraphic;
    Color _normalColor{1.f, 1.f, 1.f, 1.f};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace Engine
