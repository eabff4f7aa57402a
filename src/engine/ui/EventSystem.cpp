/*
 * Routes each touch of the frame to UI handlers. Update raycasts under the touch, FindHandler
 * walks up from the hit object to pick the receivers, and Send delivers the event. A touch's
 * record lives in pointers_ under its finger id from Began to Ended or Canceled, so later phases
 * act on the objects chosen at the press. Enabled systems share one static list, and the one at
 * its front is the one that handles touches.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

// Built on first use, so it does not depend on the order in which statics are initialised. A
// system is in the list from OnEnable until OnDisable or its destructor.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

template <class Handler>
Handler* HandlerOn(GameObject* object) {
    // The handler interfaces do not derive from Component, so a cross-cast finds the component
    // behind each one. A handler that is no Behaviour has no enabled flag and counts as usable.
    for (Handler* handler : object->GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        Behaviour* behaviour = component ? component->AsBehaviour() : nullptr;
        if (!behaviour || behaviour->isActiveAndEnabled()) return handler;
    }
    return nullptr;
}

// The nearest object from `start` up with a handler; nullptr when none, or when that object
// sits in a non-interactable group.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        GameObject* object = t->gameObject();
        // An object can be inactive while its parent is active, so the walk goes on upwards.
        if (!object->activeInHierarchy()) continue;
        // The walk ends at the first handler even when its group blocks it: a blocked button
        // inside a clickable panel does not pass its click on to the panel.
        if (HandlerOn<Handler>(object)) return CanvasGroup::IsInteractable(t) ? object : nullptr;
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    // Checked again at delivery, because an earlier callback may have deactivated the object since
    // it was chosen.
    if (!object || !object->activeInHierarchy()) return;
    if (Handler* handler = HandlerOn<Handler>(object)) call(*handler);
}

// Moves the pointer's hover to the enter handler over `hit`: exit to the one it leaves, enter to
// the one it reaches.
void Hover(PointerEventData& data, GameObject* hit) {
    GameObject* entered = FindHandler<IPointerEnterHandler>(hit);
    // Moving between children of the same enter handler sends nothing.
    if (entered == data.pointerEnter.Get()) return;
    if (GameObject* left = data.pointerEnter.Get()) {
        // Cleared before the call, so the exit handler already sees data with no entered object.
        data.pointerEnter = nullptr;
        Send<IPointerExitHandler>(left, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = entered;
    Send<IPointerEnterHandler>(entered, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace

EventSystem::~EventSystem() {
    std::erase(Enabled(), this);
}

EventSystem* EventSystem::current() {
    // The system enabled earliest among those still enabled; when it is disabled, the next in the
    // list takes over.
    return Enabled().empty() ? nullptr : Enabled().front();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Touches in progress are forgotten without an up, end drag or exit event. After re-enabling,
    // such a finger is ignored until it begins again.
    pointers_.clear();
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) {
    const auto hits = GraphicRaycaster::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::Update() {
    // Without this, several enabled systems would each send the same touch.
    if (current() != this) return;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            PointerEventData data;
            data.pointerId = touch.fingerId;
            data.position = data.pressPosition = touch.position;
            GameObject* hit = RaycastTopmost(touch.position);
            data.pointerCurrentRaycast = data.pointerPressRaycast = hit;
            GameObject* down = FindHandler<IPointerDownHandler>(hit);
            GameObject* click = FindHandler<IPointerClickHandler>(hit);
            data.pointerPress = down ? down : click;
            data.pointerClick = click;
            data.pointerDrag = FindHandler<IDragHandler>(hit);
            data.eligibleForClick = true;
            // Stored before the first handler runs, so what a handler changes in the event data is
            // still there in later phases. It also replaces whatever was left under this finger
            // id.
            pointers_[touch.fingerId] = data;
            Hover(pointers_[touch.fingerId], hit);
            Send<IPointerDownHandler>(
                down, [&](IPointerDownHandler& h) { h.OnPointerDown(pointers_[touch.fingerId]); });
            Send<IInitializePotentialDragHandler>(pointers_[touch.fingerId].pointerDrag.Get(),
                                                  [&](IInitializePotentialDragHandler& h) {
                                                      h.OnInitializePotentialDrag(pointers_[touch.fingerId]);
                                                  });
            continue;
        }
        auto it = pointers_.find(touch.fingerId);
        // No record means the touch began while this system was not handling touches.
        if (it == pointers_.end()) continue;
        PointerEventData& data = it->second;
        // Must come before position is overwritten: going from x 100 to x 130 gives a delta of 30.
        data.delta = touch.position - data.position;
        data.position = touch.position;
        if (touch.phase == TouchPhase::Moved) {
            data.pointerCurrentRaycast = RaycastTopmost(touch.position);
            Hover(data, data.pointerCurrentRaycast.Get());
            // Squared lengths avoid a square root. With the threshold at 10, an offset of (6, 8)
            // gives 36 + 64 = 100 and begins the drag. The distance is taken from the press point,
            // so many small moves add up.
            if (data.pointerDrag && !data.dragging &&
                (touch.position - data.pressPosition).sqrMagnitude() >=
                    static_cast<float>(pixelDragThreshold_) * static_cast<float>(pixelDragThreshold_)) {
                data.dragging = true;
                data.eligibleForClick = false;
                Send<IBeginDragHandler>(data.pointerDrag.Get(),
                                        [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            }
            // Not an else branch: the move that begins the drag also sends its first drag event.
            if (data.dragging)
                Send<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            GameObject* over = RaycastTopmost(touch.position);
            data.pointerCurrentRaycast = over;
            // Copied out and erased before any callback, so a handler that disables this system,
            // and so clears pointers_, cannot destroy the data still in use here.
            PointerEventData finished = data;
            pointers_.erase(it);
            Send<IPointerUpHandler>(finished.pointerPress.Get(),
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(finished); });
            // Compares handlers and not the objects hit, so pressing on a button's label and
            // releasing on its icon still clicks the button.
            if (touch.phase == TouchPhase::Ended && finished.eligibleForClick && finished.pointerClick &&
                FindHandler<IPointerClickHandler>(over) == finished.pointerClick.Get())
                Send<IPointerClickHandler>(finished.pointerClick.Get(),
                                           [&](IPointerClickHandler& h) { h.OnPointerClick(finished); });
            if (finished.dragging)
                Send<IEndDragHandler>(finished.pointerDrag.Get(),
                                      [&](IEndDragHandler& h) { h.OnEndDrag(finished); });
            // A null hit has no enter handler, so this sends the exit alone, after the other
            // events of the touch.
            Hover(finished, nullptr);
        }
    }
}

}  // namespace engine
