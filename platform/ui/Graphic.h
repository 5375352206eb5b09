// Base of the visible UI elements (images, texts): colour, tint and whether touches stop on it.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Engine {

class RectTransform;

class Graphic : public Component {
  public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Set by a button's colour transition; multiplies the colour when drawn.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    // The colour to draw: colour times tint, alpha times the canvas groups above.
    Color DrawColor() const;

    // When false, touches pass through to whatever lies below.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Whether the screen point lies on this element's rectangle (whatever its visibility).
    bool Contains(Vector2 screenPoint) const;

    RectTransform& GetRectTransform() const;

  protected:
    void Awake() override;

  private:
    Color _color;
    Color _tint;
    bool _raycastTarget = true;
};

}  // namespace Engine
