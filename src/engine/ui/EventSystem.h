#pragma once
// Turns the frame's touches into pointer events on the UI (in its Update; give it a low
// execution order to run before the game's behaviours). Per touch: Began hits the topmost
// raycast target and sends pointer down, then initialize-potential-drag to the drag handler; moving at least
// pixelDragThreshold pixels from the press point begins a drag on the drag handler (which cancels the click),
// then each move sends drag; Ended sends pointer up, end drag when dragging, and click when the release is
// over the object that took the press and no drag began. Canceled sends up and end drag, no click. A touch
// enters the nearest enter handler under it at Began and at each move (exiting the one it left),
// and exits it after its last event.
#include <map>

#include "engine/object/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class EventSystem : public Behaviour {
  public:
    ~EventSystem() override;
    static EventSystem* current();

    // Pixels.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // The topmost object under the screen point that catches pointers, or nullptr.
    static GameObject* RaycastTopmost(Vector2 screenPoint);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    int pixelDragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
