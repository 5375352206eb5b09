// UI graphics.
#include "platform/ui/Graphic.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine {

// Ties a graphic to a RectTransform, which Awake adds where it is missing and which hit tests then
// look up afresh, and works out the draw colour from the current values at each request.
void Graphic::Awake() {
    RectTransform::Require(GetGameObject());
}

// Alphas multiply: a colour at 0.5, a tint at 0.8 and groups amounting to 0.5 draw at 0.2.
Color Graphic::DrawColor() const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
            _color.a * _tint.a * CanvasGroup::AlphaFor(GetGameObject())};
}

bool Graphic::Contains(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint);
}

RectTransform& Graphic::GetRectTransform() const {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    // Awake puts the component there, so null means this was called earlier or the component has
    // gone since.
    if (rect == nullptr)
        throw std::logic_error("UI element '" + GetGameObject().Name() + "' has no RectTransform");
    return *rect;
}

}  // namespace Engine
