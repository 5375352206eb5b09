// Screen canvases and their scaling.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// Fits root canvases to the screen. Every setting that affects the scale ends in Refresh, which
// computes the wanted scale, compares it and the screen size with what was last applied, and
// rewrites the transform and rectangle only on a difference. LateUpdate calls it each frame, which
// is how a resized screen is noticed. Nested canvases are left alone, since RootOf finds the
// outermost one and only that one is laid out.
float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
    const float byWidth = screen.x / reference.x;
    const float byHeight = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms treats doubling and halving as equal and opposite. With width ratio 2,
    // height ratio 0.5 and match 0.5, the logs 1 and -1 average to 0 and the scale is 1, where a
    // plain average would give 1.25.
    const float logScale = std::lerp(std::log2(byWidth), std::log2(byHeight), match);
    return std::exp2(logScale);
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        // Each canvas found higher up replaces the previous one, so the walk must run to the top.
        if (auto* canvas = at->GetGameObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : GameObject::FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    // The sort is stable so that canvases with equal orders keep the order in which they were
    // found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; });
    return roots;
}

void Canvas::RefreshAll() {
    for (Canvas* canvas : RootCanvasesInDrawOrder()) canvas->Refresh();
}

void Canvas::SetScaleMode(ScaleMode mode) {
    _scaleMode = mode;
    Refresh();
}

void Canvas::SetScreenMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (match < 0.f || match > 1.f) throw std::out_of_range("match must be within [0, 1]");
    _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    _match = match;
    Refresh();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    if (resolution.x <= 0.f || resolution.y <= 0.f) {
        throw std::invalid_argument("a canvas reference resolution must be positive");
    }
    _reference = resolution;
    Refresh();
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return parent == nullptr || RootOf(parent->GetGameObject()) == nullptr;
}

float Canvas::WantedScale() const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return 1.f;
    return ScaleFactorFor(Screen::Size(), _reference, _matchMode, _match);
}

void Canvas::Refresh() {
    // A nested canvas is placed by its parent layout; overwriting its transform would break that.
    if (!IsRootCanvas()) return;
    const Vector2 screen = Screen::Size();
    const float scale = WantedScale();
    if (_applied && screen == _appliedScreen && scale == _appliedScale) return;
    Transform& transform = GetTransform();
    // With the pivot at the middle, placing it at half the screen size makes the rectangle span
    // from 0 to the full screen.
    transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
    transform.SetRotation(QUATERNION_IDENTITY);
    transform.SetLocalScale({scale, scale, 1.f});
    RectTransform& rect = RectTransform::Require(GetGameObject());
    rect.SetPivot({0.5f, 0.5f});
    // Resizing keeps every element at its anchored position, so stretched layouts follow the screen.
    rect.SetSizeDelta(screen / scale);
    _applied = true;
    _appliedScreen = screen;
    _appliedScale = scale;
}

void Canvas::Awake() {
    // A scene with a canvas takes pointer events.
    Runtime::Current().Service<EventSystem>();
    Refresh();
}

void Canvas::LateUpdate() {
    Refresh();
}

}  // namespace Engine
