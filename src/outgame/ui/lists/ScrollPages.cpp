/*
 * Turns button clicks, drags and a timer into moves between evenly spaced horizontal positions.
 * Clicks and the timer go through DoScroll, which tweens, while a released drag is placed directly
 * in OnEndDrag. A click or timer step does not start while nowDrag is set or nowScrollTween is
 * active. In a nested pager, OnInitializePotentialDrag records the press, OnDrag picks which
 * scroll rect gets the moves, and OnEndDrag clears that choice.
 */
#include "outgame/ui/lists/ScrollPages.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "outgame/ui/buttons/KorvoButton.h"

void ScrollPages::Start() {
    // The callbacks look the pager up through this reference when they run, so a click that comes
    // after it is gone does nothing.
    engine::ObjectRef<ScrollPages> self(this);
    if (KorvoButton* next = nextButton.Get())
        next->CustomOnClickCallBack = [self] {
            if (ScrollPages* pages = self.Get()) pages->SetNextPage(pages->nowPage + 1);
        };
    if (KorvoButton* back = backButton.Get())
        back->CustomOnClickCallBack = [self] {
            if (ScrollPages* pages = self.Get()) pages->SetNextPage(pages->nowPage - 1);
        };
    if (IsParentRectScrollEnabled)
        for (engine::Transform* t = transform()->parent(); t; t = t->parent())
            if (t->gameObject()->name() == kParentScrollViewName) {
                parentScrollRect = t->gameObject()->GetComponent<engine::ScrollRect>();
                break;
            }
}

float ScrollPages::PagePosition(int page) const {
    // Pages split the 0 to 1 range evenly: with 5 pages, page 2 sits at 0.5. A single page would
    // divide by zero, hence the 0.
    return pageNumber > 1 ? static_cast<float>(page) / static_cast<float>(pageNumber - 1) : 0.0f;
}

void ScrollPages::SetNextPage(int next) {
    if (nowDrag || nowScrollTween.IsActive() || pageNumber <= 1) return;
    if (next == -1) {
        nowPage = pageNumber - 1;
        DoScroll(1.0f);
    } else if (next < pageNumber) {
        nowPage = next;
        DoScroll(PagePosition(next));
    } else {
        nowPage = 0;
        DoScroll(0.0f);
    }
}

void ScrollPages::DoScroll(float position) {
    // Spends the one-time extra: with autoScrollTime 5 and an extra of 2, the first step waits 7 s
    // and later ones 5 s.
    firstAutoScrollExtraSeconds = 0.0f;
    autoScrollCount = 0.0f;
    StopMovement();
    engine::ObjectRef<ScrollPages> self(this);
    nowScrollTween = engine::Tween::To(
                         [self](float value) {
                             if (ScrollPages* pages = self.Get())
                                 pages->SetHorizontalNormalizedPosition(value);
                         },
                         horizontalNormalizedPosition(), position, kPageTweenSeconds)
                         .SetLink(gameObject())
                         .OnComplete([self] {
                             if (ScrollPages* pages = self.Get()) {
                                 pages->nowScrollTween = engine::Tween();
                                 // Update keeps counting during the tween; clearing here makes the
                                 // full wait run from the tween's end.
                                 pages->autoScrollCount = 0.0f;
                             }
                         });
}

void ScrollPages::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (IsParentRectScrollEnabled) startPos = eventData.position;
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollPages::OnBeginDrag(engine::PointerEventData& eventData) {
    firstAutoScrollExtraSeconds = 0.0f;
    autoScrollCount = 0.0f;
    nowDrag = true;
    ScrollRect::OnBeginDrag(eventData);
    beforePosition = horizontalNormalizedPosition();
}

void ScrollPages::OnDrag(engine::PointerEventData& eventData) {
    if (!IsParentRectScrollEnabled) {
        ScrollRect::OnDrag(eventData);
        return;
    }
    if (!eventFixed) {
        const float dx = std::fabs(eventData.position.x - startPos.x);
        const float dy = std::fabs(eventData.position.y - startPos.y);
        if (dx != dy) {
            eventFixed = true;
            parentEvent = dx < dy;
        }
        return;
    }
    if (!parentEvent) {
        ScrollRect::OnDrag(eventData);
        return;
    }
    engine::ScrollRect* parent = parentScrollRect.Get();
    if (!parent) return;
    // The press and the start of the drag went to this pager, so the parent gets both once before
    // its first move.
    if (!parentEventInit) {
        parentEventInit = true;
        parent->OnInitializePotentialDrag(eventData);
        parent->OnBeginDrag(eventData);
    }
    parent->OnDrag(eventData);
}

void ScrollPages::OnEndDrag(engine::PointerEventData& eventData) {
    nowDrag = false;
    ScrollRect::OnEndDrag(eventData);
    if (pageNumber > 1) {
        const float pages = static_cast<float>(pageNumber - 1);
        const float current = horizontalNormalizedPosition();
        // Drag length in pages: with 5 pages, 0.25 to 0.32 is 0.28 pages, above the default 0.2,
        // so ceil(1.28) picks page 2, at 0.5.
        const float d = (current - beforePosition) * pages;
        float target;
        if (std::fabs(d) <= ThresholdValue)
            target = beforePosition * pages;
        else if (d > 0.0f)
            target = std::ceil(current * pages);
        else
            target = std::floor(current * pages);
        float position;
        // Pulled past an end with 5 pages: a release at -0.1 gives floor(-0.4) = -1, the last
        // page; one at 1.1 gives ceil(4.4) = 5, the first.
        if (target == -1.0f) {
            nowPage = pageNumber - 1;
            position = 1.0f;
        } else if (target >= static_cast<float>(pageNumber)) {
            nowPage = 0;
            position = 0.0f;
        } else {
            nowPage = static_cast<int>(target);
            position = target / pages;
        }
        SetHorizontalNormalizedPosition(position);
        // Drops the speed left from the drag, which could carry the content off the page just set.
        StopMovement();
    }
    if (IsParentRectScrollEnabled) {
        if (parentEventInit)
            if (engine::ScrollRect* parent = parentScrollRect.Get()) parent->OnEndDrag(eventData);
        // Cleared so that the next drag chooses its direction afresh.
        eventFixed = false;
        parentEvent = false;
        parentEventInit = false;
    }
}

void ScrollPages::Update() {
    if (pageNumber <= 1 || !isAutoScrollPages) return;
    if (!nowDrag) autoScrollCount += engine::Time::deltaTime();
    if (autoScrollCount < autoScrollTime + firstAutoScrollExtraSeconds || nowDrag ||
        nowScrollTween.IsActive())
        return;
    nowPage += 1;
    if (nowPage < pageNumber) {
        DoScroll(PagePosition(nowPage));
    } else {
        nowPage = 0;
        DoScroll(0.0f);
    }
}
