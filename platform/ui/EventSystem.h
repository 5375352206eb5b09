// Ray-casts screen points against the visible UI and turns touches and the mouse into pointer events.
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/RuntimeService.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Engine {

class GameObject;
class InputService;

// Elements are hit topmost first: canvases by sorting order, and within a canvas later siblings and
// children above earlier ones. Inactive objects, disabled graphics, graphics that are no raycast target
// and graphics under a canvas group that lets touches through are never hit.
//
// Pointer events go to the nearest object, from the hit element up, that has a handler of the kind; every
// live handler on that object gets it. Up goes to the element the pointer went down on; a click follows
// only when the click handler under the release point is the one that was under the press.
//
// Events are raised after the frame's per-frame hooks, so components that look at a touch in its first
// frame (the multi-touch controller) see the UI as it was when the finger came down.
class EventSystem final : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::UiEvents;

    static constexpr int MOUSE_POINTER_ID = -1;

    EventSystem();

    // Every element under data.position, topmost first; results is emptied first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    void Animate(float) override;

  private:
    struct Press {
        int pointerId = 0;
        Handle<GameObject> element;
        // What took the down (else the click target); the up goes back to it, so a press always ends.
        Handle<GameObject> pressTarget;
        Handle<GameObject> clickTarget;
        Handle<GameObject> dragTarget;
        Vector2 pressPosition{0.f};
        Vector2 lastPosition{0.f};
    };

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position, bool canceled);
    PointerEventData EventAt(int pointerId, Vector2 position);
    Press* FindPress(int pointerId);
    void Collect(const GameObject& object, Vector2 point, int& drawIndex,
                 std::vector<RaycastResult>& results);

    InputService& _input;
    std::vector<Press> _presses;
    std::vector<RaycastResult> _hits;
};

}  // namespace Engine
