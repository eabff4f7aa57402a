#pragma once
// Turns the carousel's scroller one cell further every intervalSec of real time (an animation of
// durationSecAuto) unless a drag is held; the end of a drag snaps to the nearest whole cell
// (halves away from zero) over durationSecDragEnd and the count starts again; coming back from
// the background jumps at once to the position rounded up. Each enabling starts a loop that
// lives until the object is destroyed; all loops read one next-turn time, so the carousel turns
// at most once an interval. Sits on the carousel's drag area beside its scroller.
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

class Scroller;

class HomeBannerCarouselAutoScroller : public engine::UIBehaviour,
                                       public engine::IBeginDragHandler,
                                       public engine::IEndDragHandler {
  public:
    // --- template ---
    engine::ObjectRef<Scroller> scroller;
    float intervalSec = 5.0f;
    float durationSecAuto = 1.0f;
    float durationSecDragEnd = 0.3f;

    bool IsDragging() const { return _isDragging; }
    float NextScrollTime() const { return _nextScrollTime; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Task<void> TurnLoop();
    void RestartCount();

    bool _isDragging = false;
    float _nextScrollTime = 0.0f;
};
