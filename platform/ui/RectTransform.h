// A UI element's rectangle, laid out in its parent's by anchors, pivot and size; sits beside the Transform.
#pragma once

#include <array>
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace Engine {

// The anchored position is not stored: it is read from and written to the Transform's local position, so
// moving the Transform (a tween, a script) moves the rectangle. Layout changes keep the anchored position
// of the element and of every descendant, as an editor would.
class RectTransform final : public Cloneable<RectTransform, Component> {
  public:
    // The element's RectTransform, added when the object has none.
    static RectTransform& Require(GameObject& object);

    // Fractions of the parent's rectangle; min == max pins the element to one point.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    // Fraction of the own rectangle that sits at the local origin.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    // Size beyond the anchors' span of the parent; the whole size when the anchors meet.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // The pivot's offset from the anchors' reference point in the parent's rectangle.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // In the element's own space, the pivot at the origin.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right; under a screen canvas world units are pixels.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The bounding box of the world corners, in screen pixels.
    Rect ScreenRect() const;
    RectTransform* ParentRectTransform() const;

  private:
    void ChangeLayout(const std::function<void()>& change, bool includeSelf);
    void CollectDescendants(std::vector<std::pair<RectTransform*, Vector2>>& placed) const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.f, 100.f};
};

}  // namespace Engine
