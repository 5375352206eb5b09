// Rectangle layout of UI elements.
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Engine {

// Derives each element's rectangle from its parent's on demand, going up the hierarchy until an
// object has no RectTransform. Sizes come from anchors and size delta, while the place lives in
// the Transform's local position, measured against a reference point that depends on the parent's
// rectangle and the element's own anchors and pivot. Since a layout change shifts those reference
// points, the setters go through one routine that saves anchored positions, makes the change and
// writes them back.
RectTransform& RectTransform::Require(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeLayout([&] { _anchorMin = anchor; }, true);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeLayout([&] { _anchorMax = anchor; }, true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeLayout(
        [&] {
            _anchorMin = min;
            _anchorMax = max;
        },
        true);
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout([&] { _pivot = pivot; }, true);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    // The element's own reference point does not depend on its size delta, so only descendants
    // need placing again.
    ChangeLayout([&] { _sizeDelta = sizeDelta; }, false);
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3& local = GetTransform().LocalPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Transform& transform = GetTransform();
    const Vector2 local = AnchorReference() + position;
    // Only x and y belong to the layout; the depth set on the Transform is kept.
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

Rect RectTransform::GetRect() const {
    // In a 400 by 300 parent, anchors (0, 0) to (1, 1) with a size delta of (-20, -20) give 380 by
    // 280; a centred pivot then puts the minimum at (-190, -140).
    const Vector2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Vector2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.x, rect.y, 0.f}),
            transform.TransformPoint({rect.x, rect.y + rect.height, 0.f}),
            transform.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.f}),
            transform.TransformPoint({rect.x + rect.width, rect.y, 0.f})};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    Vector2 min(corners[0]), max(corners[0]);
    // Rotation can make any corner the outermost, so all four are compared; a 100 by 100 square
    // turned by 45 degrees gives a box about 141 wide.
    for (const Vector3& corner : corners) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Looks at the direct parent only: an object without a RectTransform in between cuts the element
// off from rectangles further up.
RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    // An empty rectangle at the origin makes anchors count for nothing: the size is then the size
    // delta, and the anchored position equals the local one.
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 min = parent.Min() + parent.Size() * _anchorMin;
    const Vector2 max = parent.Min() + parent.Size() * _anchorMax;
    return min + (max - min) * _pivot;
}

// Positions must be read before the change, as they are computed from the old layout. A child
// anchored to the right edge of a 200 wide, centred parent at -10 has local x 90; once the parent
// is 300 wide, writing -10 back gives 140.
void RectTransform::ChangeLayout(const std::function<void()>& change, bool includeSelf) {
    std::vector<std::pair<RectTransform*, Vector2>> placed;
    if (includeSelf) placed.emplace_back(this, AnchoredPosition());
    CollectDescendants(placed);
    change();
    for (auto& [rect, position] : placed) rect->SetAnchoredPosition(position);
}

void RectTransform::CollectDescendants(std::vector<std::pair<RectTransform*, Vector2>>& placed) const {
    for (GameObject* child : GetGameObject().Children()) {
        // Below an object without a rectangle nothing depends on this one's size.
        if (auto* rect = child->GetComponent<RectTransform>()) {
            placed.emplace_back(rect, rect->AnchoredPosition());
            // Goes down all levels, because a stretched child changes size with its parent and so
            // moves the reference points of its own children.
            rect->CollectDescendants(placed);
        }
    }
}

}  // namespace Engine
