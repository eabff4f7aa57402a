#pragma once
// Pointer events and the interfaces components implement to receive them. An event goes to the
// nearest object, from the one hit up through its parents, that has an active and enabled
// handler of that kind, unless a canvas group there is not interactable. A pointer enters the
// object of its enter handler when it goes down or moves onto it, and exits that object when it
// moves off it or lifts.
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the last event of this pointer.
    Vector2 delta;
    // The object under the pointer now, and when it went down.
    ObjectRef<GameObject> pointerCurrentRaycast;
    ObjectRef<GameObject> pointerPressRaycast;
    // The object that took the press (down handler, else click handler) and the drag.
    ObjectRef<GameObject> pointerPress;
    ObjectRef<GameObject> pointerClick;
    ObjectRef<GameObject> pointerDrag;
    // The object the pointer has entered (its enter handler).
    ObjectRef<GameObject> pointerEnter;
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
// Told at the press, on the object that would take the drag, before any drag begins.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
