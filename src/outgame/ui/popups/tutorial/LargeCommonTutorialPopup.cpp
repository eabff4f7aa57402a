/*
 * Shows a tutorial as a row of pages with left, right and close buttons and a title that follows
 * the current page. Setup takes the parameter record and wires the callbacks; BeforeAnimationIn
 * then replaces the template's placeholder pages with created ones and has the snap component
 * recompute its points. A button click goes through MoveToPage to the snap, whose OnPageChanged
 * leads back to UpdateButtonStates. The current page lives in the snap component alone, and the
 * popup reads it from there.
 */
#include "outgame/ui/popups/tutorial/LargeCommonTutorialPopup.h"

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/tutorial/CommonTutorialPopupScrollSnapHorizontal.h"

namespace {

void Show(KorvoButton* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void LargeCommonTutorialPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    // A null record or one of another type is replaced by a default one, so localParm is never
    // null after this point.
    localParm = std::dynamic_pointer_cast<const LargeCommonTutorialPopupParam>(param);
    if (!localParm) localParm = std::make_shared<LargeCommonTutorialPopupParam>();
    PopupControllerBase::Setup(param);
    const bool swipe = HasSeveralPages() && localParm->IsSwipe;
    if (engine::ScrollRect* area = scroll.Get()) {
        area->horizontal = swipe;
        area->SetEnabled(swipe);
    }
    if (KorvoButton* button = left.Get()) button->CustomOnClickCallBack = [this] { OnLeftButtonClicked(); };
    if (KorvoButton* button = right.Get()) button->CustomOnClickCallBack = [this] { OnRightButtonClicked(); };
    if (CommonTutorialPopupScrollSnapHorizontal* snap = gridSnap.Get())
        snap->OnPageChanged = [this] { UpdateButtonStates(); };
    // Starts hidden only when there are several pages and the record wants all of them viewed
    // first; UpdateButtonStates reveals it later.
    if (KorvoButton* close = closeButton.Get())
        close->gameObject()->SetActive(!HasSeveralPages() || !localParm->CloseButtonShowAfterViewAll);
    titleList.clear();
    for (const auto& page : localParm->contentParams)
        titleList.push_back(page ? page->title : std::string());
    UpdateButtonStates();
}

engine::Task<void> LargeCommonTutorialPopup::BeforeAnimationIn() {
    engine::RectTransform* pages = ContentParentTransform();
    if (pages) {
        // Collected first, because detaching a child while walking the list would shift the
        // indices of the rest.
        std::vector<engine::GameObject*> placeholders;
        for (int i = 0; i < pages->childCount(); ++i)
            placeholders.push_back(pages->GetChild(i)->gameObject());
        for (engine::GameObject* placeholder : placeholders) {
            // Detaching takes the placeholder out of childCount at once, whenever Destroy takes
            // effect; the layout and the snap points both rely on that count.
            placeholder->transform()->SetParent(nullptr);
            engine::Object::Destroy(placeholder);
        }
        // Pages are awaited one after another, so they are created in the order of the records. A
        // null entry or one of another type creates no page.
        for (const auto& page : localParm->contentParams)
            if (dynamic_cast<const LargeFullImageTutorialPopupContentparam*>(page.get()))
                co_await LargeFullImageTutorialPopupContent::Create(page, pages,
                                                                    GetCancellationTokenOnDestroy());
        LayOutPages();
    }
    co_await engine::NextFrame(GetCancellationTokenOnDestroy());
    // The points have to be rebuilt from the new children before UpdateButtonStates reads their
    // number.
    if (CommonTutorialPopupScrollSnapHorizontal* snap = gridSnap.Get()) snap->OnAddContent();
    UpdateButtonStates();
}

// Each page is anchored to the content's left edge over its full height and offset by its index.
// With pageWidth 1000 and three pages the content is 3000 wide and the pages start at 0, 1000 and
// 2000. In a view one page wide, page 1 then sits at 1000 / 2000 = 0.5, the snap point computed
// for it. The caller must have checked that the content exists.
void LargeCommonTutorialPopup::LayOutPages() {
    engine::RectTransform* pages = ContentParentTransform();
    const int count = pages->childCount();
    pages->SetSizeDelta(engine::Vector2(pageWidth * static_cast<float>(count), pages->sizeDelta().y));
    for (int i = 0; i < count; ++i) {
        auto* page = dynamic_cast<engine::RectTransform*>(pages->GetChild(i));
        if (!page) continue;
        page->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        page->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
        page->SetPivot(engine::Vector2(0.0f, 0.5f));
        page->SetSizeDelta(engine::Vector2(pageWidth, 0.0f));
        page->SetAnchoredPosition(engine::Vector2(pageWidth * static_cast<float>(i), 0.0f));
    }
}

// Counts the records, not the created children, so it already answers during Setup; before Setup
// it is false.
bool LargeCommonTutorialPopup::HasSeveralPages() const {
    return localParm && localParm->contentParams.size() > 1;
}

void LargeCommonTutorialPopup::UpdateButtonStates() {
    const CommonTutorialPopupScrollSnapHorizontal* snap = gridSnap.Get();
    const int page = snap ? snap->CurrentPage() : 0;
    const int points = snap ? static_cast<int>(snap->SnapPoints().size()) : 0;
    Show(left.Get(), points > 1 && page > 0);
    Show(right.Get(), points >= 2 && page < points - 1);
    if (KorvoButton* close = closeButton.Get()) {
        // With several pages the button is only ever switched on here: of three pages, page 2
        // reveals it, and the activeSelf check keeps it visible when the user goes back.
        if (!HasSeveralPages())
            close->gameObject()->SetActive(true);
        else if (localParm->CloseButtonShowAfterViewAll && !close->gameObject()->activeSelf())
            close->gameObject()->SetActive(page == points - 1);
    }
    // A page without a title entry clears the label, so no earlier title stays behind.
    if (engine::Text* label = title.Get())
        label->SetText(page >= 0 && page < static_cast<int>(titleList.size())
                           ? titleList[static_cast<std::size_t>(page)]
                           : std::string());
}

void LargeCommonTutorialPopup::OnLeftButtonClicked() {
    const CommonTutorialPopupScrollSnapHorizontal* snap = gridSnap.Get();
    if (!snap || snap->CurrentPage() <= 0) return;
    MoveToPage(snap->CurrentPage() - 1).Forget();
}

void LargeCommonTutorialPopup::OnRightButtonClicked() {
    const CommonTutorialPopupScrollSnapHorizontal* snap = gridSnap.Get();
    if (!snap || snap->CurrentPage() >= static_cast<int>(snap->SnapPoints().size()) - 1) return;
    MoveToPage(snap->CurrentPage() + 1).Forget();
}

// Both buttons stay disabled while the snap runs. Callers have already checked gridSnap, which is
// dereferenced here without a test.
engine::Task<void> LargeCommonTutorialPopup::MoveToPage(int pageIndex) {
    // Held in the coroutine rather than the popup, so it can still be asked after the popup is
    // destroyed, when no member may be touched.
    const engine::CancellationToken alive = GetCancellationTokenOnDestroy();
    SetButtonsInteractable(false);
    try {
        co_await gridSnap->SnapToPage(pageIndex);
    } catch (const engine::OperationCanceledException&) {
    }
    // The snap also ends with the popup's object.
    if (!alive.IsCancellationRequested()) SetButtonsInteractable(true);
}

void LargeCommonTutorialPopup::SetButtonsInteractable(bool interactable) {
    if (KorvoButton* button = left.Get()) button->SetEnabled(interactable);
    if (KorvoButton* button = right.Get()) button->SetEnabled(interactable);
}

engine::RectTransform* LargeCommonTutorialPopup::ContentParentTransform() const {
    engine::ScrollRect* area = scroll.Get();
    return area ? area->content.Get() : nullptr;
}
