// Listeners by pointer event type on a UI element, run when the event system sends it that event.
#pragma once

#include <deque>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerDragHandler.h"
#include "platform/ui/PointerUpHandler.h"

namespace Engine {

// It takes every kind of pointer event, whether or not an entry asks for it, so a handler further up
// the hierarchy no longer gets the events of this element (a drag meant for a scrolling parent, say).
class EventTrigger final : public Cloneable<EventTrigger, Component>,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public PointerDragHandler {
  public:
    enum class EventType { PointerDown, PointerUp, PointerClick, Drag };
    using Listener = std::function<void(const PointerEventData&)>;

    struct Entry {
        EventType eventID = EventType::PointerDown;
        Event<void(const PointerEventData&)> callback;
    };

    // A new entry, run after the ones added before it; its reference stays valid while the trigger lives.
    Entry& AddEntry(EventType eventID);
    // A copied trigger keeps its entries but none of their listeners.
    const std::deque<Entry>& Entries() const { return _entries; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    void Raise(EventType eventID, const PointerEventData& data);

    // A deque, so entries added by a listener leave the running one in place.
    std::deque<Entry> _entries;
};

}  // namespace Engine
