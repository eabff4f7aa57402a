#pragma once
// A horizontal pager on the engine scroll rect: pageNumber pages, page p at the horizontal
// normalised position p / (pageNumber - 1). A drag snaps, at its release, to the page it began on
// when it moved ThresholdValue pages or less, else to the next page in its direction; past the
// first page it goes round to the last and past the last to the first. The next and back buttons
// tween 0.5 s to a page; with isAutoScrollPages the pager advances every autoScrollTime seconds
// (scaled), the first time firstAutoScrollExtraSeconds later, the count restarting at each drag
// and page tween.
//
// Inside a vertical view (IsParentRectScrollEnabled), each drag's direction is fixed by its first
// move that differs in |dx| and |dy| from the press: mostly vertical drags go to the enclosing
// scroll rect (the nearest parent object named "ParentScrollView" with one, found once), the others
// move the pager; the move that fixes the direction is not passed on.
#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

class KorvoButton;

class ScrollPages : public engine::ScrollRect {
  public:
    static constexpr float kPageTweenSeconds = 0.5f;
    static constexpr const char* kParentScrollViewName = "ParentScrollView";

    // --- settings ---
    bool IsParentRectScrollEnabled = false;
    // Pages a drag must move to leave its page.
    float ThresholdValue = 0.2f;
    engine::ObjectRef<KorvoButton> nextButton;
    engine::ObjectRef<KorvoButton> backButton;
    int pageNumber = 1;
    bool isAutoScrollPages = false;
    // Seconds.
    float autoScrollTime = 5.0f;
    float firstAutoScrollExtraSeconds = 0.0f;

    ScrollPages() { vertical = false; }

    void SetPageNumber(int number) { pageNumber = number; }
    int GetPageNumber() const { return pageNumber; }
    int NowPage() const { return nowPage; }
    bool IsPageTweenRunning() const { return nowScrollTween.IsActive(); }
    engine::ScrollRect* ParentScrollRect() const { return parentScrollRect.Get(); }

    // The buttons' step: ignored while dragging, during a page tween or with one page; -1 goes to
    // the last page, a page past the last to the first.
    void SetNextPage(int next);

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void DoScroll(float position);
    float PagePosition(int page) const;

    int nowPage = 0;
    bool nowDrag = false;
    engine::Tween nowScrollTween;
    engine::ObjectRef<engine::ScrollRect> parentScrollRect;
    engine::Vector2 startPos;
    float beforePosition = 0.0f;
    bool eventFixed = false;
    bool parentEvent = false;
    bool parentEventInit = false;
    float autoScrollCount = 0.0f;
};
