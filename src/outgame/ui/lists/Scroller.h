#pragma once
// The scroller of a carousel: its position is a float in cell units (0: the first cell centred),
// moved by drags on its object (a drag across the viewport's width moves scrollSensitivity
// cells, a leftward drag forward) and by animated scrolls in real time (ease-out cubic), so a
// paused game clock does not hold it. A looping scroller's position is free (its view shows cell
// k as cell k modulo the count); otherwise it stays within [0, count - 1]. Every change is told
// to the position callback. The end of a drag is left to a companion on the same object
// (the carousel's automatic turner), which snaps the position.
#include <functional>

#include "engine/object/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
}

class Scroller : public engine::UIBehaviour, public engine::IDragHandler {
  public:
    // --- template ---
    // The rect whose width a drag is measured against; none: the scroller's own.
    engine::ObjectRef<engine::RectTransform> viewport;
    bool loop = false;
    float scrollSensitivity = 1.0f;

    void SetOnValueChanged(std::function<void(float)> onValueChanged);
    float Position() const { return position_; }
    int TotalCount() const { return totalCount_; }
    // The position is kept in the new range.
    void SetTotalCount(int count);
    // Moves to `position` over `duration` real seconds (at once for 0 or less).
    void ScrollTo(float position, float duration);
    void JumpTo(float position) { ScrollTo(position, 0.0f); }
    bool IsScrolling() const { return scrolling_; }

    void OnDrag(engine::PointerEventData& eventData) override;

  protected:
    void Update() override;

  private:
    float Kept(float position) const;
    void SetPosition(float position);
    float ViewportWidth() const;

    std::function<void(float)> onValueChanged_;
    float position_ = 0.0f;
    int totalCount_ = 0;
    bool scrolling_ = false;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float startTime_ = 0.0f;
    float duration_ = 0.0f;
};
