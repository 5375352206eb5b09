// UI ray casts and pointer events.
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerDragHandler.h"
#include "platform/ui/PointerUpHandler.h"

namespace Engine {
namespace {

// Turns touches or the mouse into down, drag, up and click calls on UI components. Each frame,
// Animate routes every pointer to PointerDown, PointerMove or PointerUp. A down casts a ray, finds
// the nearest handler objects from the hit element upward and stores them as a press; later moves
// and the release go to those stored targets, not to whatever lies under the pointer by then.
// Presses are kept per pointer id, so fingers do not disturb each other, and targets are held so
// that destroyed ones read as null.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        // Disabled handlers do not count, so the search in FindHandlerObject carries on to the
        // parent.
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr)
            return true;
    }
    return false;
}

// Climbs from start to the nearest object with an enabled handler, so pressing a label inside a
// button reaches the button. A null start gives null, which covers a ray that hit nothing.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* object = start; object != nullptr;) {
        if (HasHandler<Handler>(*object)) return object;
        Transform* parent = object->GetTransform().Parent();
        object = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Handlers may add or destroy components, so the live ones are listed before any runs.
template <class Handler, class Call>
void Execute(GameObject* target, const char* hook, Call&& call) {
    if (target == nullptr) return;
    std::vector<Handle<Component>> handlers;
    for (const auto& component : target->Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) handlers.emplace_back(component.get());
    }
    for (const auto& handle : handlers) {
        Component* component = handle.Get();
        // Checked just before each call, since an earlier handler may have destroyed or disabled
        // this one.
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        HookGuard::Invoke(*component, hook, [&] { call(*dynamic_cast<Handler*>(component)); });
    }
}

}  // namespace

EventSystem::EventSystem() : _input(Runtime::Current().Service<InputService>()) {}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    int drawIndex = 0;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        // Hit tests depend on the canvas transform, so it must fit the current screen before its
        // graphics are tested.
        canvas->Refresh();
        Collect(canvas->GetGameObject(), data.position, drawIndex, results);
    }
    // Collection runs in draw order, back to front; reversing puts the topmost hit first, where
    // EventAt takes it.
    std::reverse(results.begin(), results.end());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    PointerEventData data;
    data.position = screenPoint;
    RaycastAll(data, results);
    return results;
}

void EventSystem::Collect(const GameObject& object, Vector2 point, int& drawIndex,
                          std::vector<RaycastResult>& results) {
    // An inactive object ends the descent, so its whole subtree is left out.
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
        // Counted for every enabled graphic, hit or not, so the index reflects the place in the
        // full draw order across all canvases.
        const int index = drawIndex++;
        if (graphic->RaycastTarget() && CanvasGroup::BlocksRaycastsFor(object) && graphic->Contains(point)) {
            results.push_back({&graphic->GetGameObject(), graphic, index, point});
        }
    }
    // Children follow the object's own graphics because they are drawn over them, and siblings go
    // in order, later ones on top.
    for (const GameObject* child : object.Children()) Collect(*child, point, drawIndex, results);
}

void EventSystem::Animate(float) {
    const auto& touches = _input.Touches();
    if (!touches.empty()) {
        // Copied: handlers may push input, which only changes the next frame's touches anyway.
        const std::vector<Touch> frame = touches;
        for (const Touch& touch : frame) {
            switch (touch.phase) {
                case TouchPhase::Began:
                    PointerDown(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Moved:
                    PointerMove(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Stationary:
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    PointerUp(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
                    break;
            }
        }
        // Any touch this frame keeps the mouse from being read, so one contact cannot also act as
        // a mouse press.
        return;
    }
    const Vector2 mouse = _input.MousePosition();
    if (_input.MouseButtonDown(0)) {
        // The branches are exclusive: a press and release within the same frame is handled as a
        // press only.
        PointerDown(MOUSE_POINTER_ID, mouse);
    } else if (_input.MouseButtonUp(0)) {
        PointerUp(MOUSE_POINTER_ID, mouse, false);
    } else if (_input.MouseButton(0)) {
        PointerMove(MOUSE_POINTER_ID, mouse);
    }
}

PointerEventData EventSystem::EventAt(int pointerId, Vector2 position) {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    // Fills the member list to reuse its storage; the contents hold only until the next cast.
    RaycastAll(data, _hits);
    if (!_hits.empty()) data.pointerCurrentRaycast = _hits.front();
    return data;
}

EventSystem::Press* EventSystem::FindPress(int pointerId) {
    for (Press& press : _presses) {
        if (press.pointerId == pointerId) return &press;
    }
    return nullptr;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    // Drops a press left over for the same id, so FindPress can match at most one entry.
    std::erase_if(_presses, [&](const Press& press) { return press.pointerId == pointerId; });
    PointerEventData data = EventAt(pointerId, position);
    data.pressPosition = position;
    GameObject* element = data.pointerCurrentRaycast.gameObject;
    // A press on empty space stores nothing, so its later moves and release are ignored, even if
    // they pass over an element.
    if (element == nullptr) return;
    data.pointerPress = element;
    GameObject* downTarget = FindHandlerObject<PointerDownHandler>(element);
    GameObject* clickTarget = FindHandlerObject<PointerClickHandler>(element);
    // Stored before the down handlers run, as they may destroy the targets. Without a down
    // handler, the click target takes the up event instead.
    _presses.push_back({pointerId, element, downTarget != nullptr ? downTarget : clickTarget, clickTarget,
                        FindHandlerObject<PointerDragHandler>(element), position, position});
    Execute<PointerDownHandler>(downTarget, "OnPointerDown",
                                [&](PointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    Press* press = FindPress(pointerId);
    // An unmoved pointer raises no drag, so a mouse held still stays silent.
    if (press == nullptr || position == press->lastPosition) return;
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    data.delta = position - press->lastPosition;
    data.pressPosition = press->pressPosition;
    data.pointerPress = press->element.Get();
    // The press is updated and its target read before the handlers run, because the pointer into
    // the list is not used after that.
    press->lastPosition = position;
    GameObject* target = press->dragTarget.Get();
    Execute<PointerDragHandler>(target, "OnDrag", [&](PointerDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 position, bool canceled) {
    Press* found = FindPress(pointerId);
    if (found == nullptr) return;
    // Copied because the entry is erased next. Erasing before any handler runs means the press has
    // already ended from their point of view.
    const Press press = *found;
    std::erase_if(_presses, [&](const Press& each) { return each.pointerId == pointerId; });
    PointerEventData data = EventAt(pointerId, position);
    data.pressPosition = press.pressPosition;
    data.delta = position - press.lastPosition;
    data.pointerPress = press.element.Get();
    // Looked up before the up handlers run: they may destroy the element under the pointer at once.
    const Handle<GameObject> releasedOn(
        FindHandlerObject<PointerClickHandler>(data.pointerCurrentRaycast.gameObject));
    // The up event goes to the pressed object wherever the pointer is released, so a button can
    // drop its pressed look.
    Execute<PointerUpHandler>(press.pressTarget.Get(), "OnPointerUp",
                              [&](PointerUpHandler& handler) { handler.OnPointerUp(data); });
    // A click needs the release to land on the same click target as the press. Sliding from one
    // button to another clicks neither, while sliding off and back still clicks; a canceled touch
    // gets only the up event.
    if (canceled || press.clickTarget.Get() == nullptr || releasedOn.Get() != press.clickTarget.Get()) return;
    Execute<PointerClickHandler>(press.clickTarget.Get(), "OnPointerClick",
                                 [&](PointerClickHandler& handler) { handler.OnPointerClick(data); });
}

}  // namespace Engine
