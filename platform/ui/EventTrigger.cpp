// Pointer events passed to the listeners of a trigger's entries.
#include "platform/ui/EventTrigger.h"

namespace Engine {

EventTrigger::Entry& EventTrigger::AddEntry(EventType eventID) {
    Entry& entry = _entries.emplace_back();
    entry.eventID = eventID;
    return entry;
}

void EventTrigger::OnPointerDown(const PointerEventData& data) {
    Raise(EventType::PointerDown, data);
}

void EventTrigger::OnPointerUp(const PointerEventData& data) {
    Raise(EventType::PointerUp, data);
}

void EventTrigger::OnPointerClick(const PointerEventData& data) {
    Raise(EventType::PointerClick, data);
}

void EventTrigger::OnDrag(const PointerEventData& data) {
    Raise(EventType::Drag, data);
}

void EventTrigger::Raise(EventType eventID, const PointerEventData& data) {
    // Entries added by a listener wait for the next event.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_entries[i].eventID == eventID) _entries[i].callback.Invoke(data);
    }
}

}  // namespace Engine
