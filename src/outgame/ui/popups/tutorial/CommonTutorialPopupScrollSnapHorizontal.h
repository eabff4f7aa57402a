#pragma once
// The page snapping of a horizontal scroll rect on the same object: the pages are the content's
// children, page i at the normalised position i / (pages - 1). A drag of less than 0.01 goes back
// to the nearest page, a longer one moves exactly one page in its direction; a snap moves
// snapSpeed positions per second of real time and tells OnPageChanged when it arrives (a snap cut
// short by a new drag or snap does not). With fewer than two pages there are no points: the page
// stays 0 and a drag changes nothing.
#include <functional>
#include <optional>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class CommonTutorialPopupScrollSnapHorizontal : public engine::UIBehaviour,
                                                public engine::IBeginDragHandler,
                                                public engine::IEndDragHandler {
  public:
    static constexpr float kSwipeThreshold = 0.01f;
    static constexpr float kArrivalDistance = 0.001f;

    // --- template ---
    float snapSpeed = 10.0f;

    std::function<void()> OnPageChanged;

    int CurrentPage() const { return currentPageIndex; }
    const std::vector<float>& SnapPoints() const { return snapPoints; }

    // After the pages changed: the content back to the start, the points anew, the page clamped.
    void OnAddContent();
    void CalculateSnapPoints();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // The nearest point's index (the lower on a tie); none without points.
    std::optional<int> FindClosestPage(float currentPos) const;
    // Ends when the snap arrives; a snap cut short ends with the cancellation.
    engine::Task<void> SnapToPage(int pageIndex);

  protected:
    void Awake() override;
    void Start() override;

  private:
    int ClampedPage(int pageIndex) const;
    // A snap cut short is no failure here.
    engine::Task<void> SnapAfterDrag(int pageIndex);
    void CancelSnap();

    engine::ObjectRef<engine::ScrollRect> scrollRect;
    engine::ObjectRef<engine::RectTransform> content;
    std::vector<float> snapPoints;
    float dragStartPosX = 0.0f;
    int currentPageIndex = 0;
    std::optional<engine::CancellationTokenSource> snapCTS;
};
