/*
 * Forwards pointer events to lists of callbacks. Each handler override passes its event type to
 * Execute, which invokes the entries of that type in triggers, the same deque that AddListener and
 * RemoveListener work on.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

CallbackId EventTrigger::AddListener(EventTriggerType type,
                                     CallbackList<PointerEventData&>::Handler callback) {
    for (Entry& entry : triggers)
        if (entry.eventID == type) return entry.callback.Add(std::move(callback));
    triggers.push_back({type, {}});
    return triggers.back().callback.Add(std::move(callback));
}

void EventTrigger::RemoveListener(EventTriggerType type, CallbackId id) {
    // Does not stop at the first match, since triggers is public and may hold several entries of
    // one type. With no such entry, nothing happens.
    for (Entry& entry : triggers)
        if (entry.eventID == type) entry.callback.Remove(id);
}

// The size is read again on each pass, so an entry of the same type that a callback appends still
// runs for the current event.
void EventTrigger::Execute(EventTriggerType type, PointerEventData& eventData) {
    // Index loop: a callback may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(eventData);
}

void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Execute(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::Drag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Execute(EventTriggerType::EndDrag, eventData);
}

}  // namespace engine
