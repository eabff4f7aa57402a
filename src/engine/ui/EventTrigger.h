#pragma once
// A component that passes the pointer events of its object to callbacks: each entry names the
// kind of event and holds the callbacks for it. It takes every kind of pointer event the event
// system sends (so, like any drag handler, a move past the drag threshold turns a press on it
// into a drag instead of a click). Entries are set by code.
#include <deque>

#include "engine/object/Behaviour.h"
#include "engine/task/CallbackList.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

enum class EventTriggerType : int {
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        CallbackList<PointerEventData&> callback;
    };
    // In order; every entry of an event's kind runs, in this order (a deque: entries added by a
    // running callback do not move the others).
    std::deque<Entry> triggers;

    // Adds a callback for `type` to its first entry (a new entry when there is none); the id
    // removes it.
    CallbackId AddListener(EventTriggerType type, CallbackList<PointerEventData&>::Handler callback);
    void RemoveListener(EventTriggerType type, CallbackId id);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    void Execute(EventTriggerType type, PointerEventData& eventData);
};

}  // namespace engine
