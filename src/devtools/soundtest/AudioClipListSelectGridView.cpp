/*
 * Fills, scrolls and animates a grid of recycled clip cells. GenerateCells takes the list, puts
 * the grid into its hidden start position, starts the slide and fade, and hands the items to the
 * base view. The cells and the grid share a context holding the selected index and the click
 * handler; a cell copies the handler whenever its content is updated and calls it with its item's
 * index. Scrolling also moves the selection, and a new scroll replaces the running one.
 */
#include "devtools/soundtest/AudioClipListSelectGridView.h"

#include "engine/task/WhenAll.h"
#include "engine/ui/RectTransform.h"

namespace KorvoAudioDefinition::SoundTest {

void VoiceListSelectCell::Initialize() {
    if (KorvoButton* button = cellButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickedCellButton(); };
}

// Runs again whenever the cell is reused for another item. The handler is copied here, so one
// registered after this call reaches the cell at its next update.
void VoiceListSelectCell::UpdateContent(const AudioClipListSelectCellData& data) {
    cellData = data;
    if (AudioClipListSelectCellContext* context = Context()) onCellClicked = context->OnCellClicked;
    if (engine::Text* label = _fileTitleText.Get()) label->SetText(data.fileTitle);
}

void VoiceListSelectCell::OnClickedCellButton() {
    // Reports the index stored in the data, not the cell's place in the view, because a recycled
    // cell stands for changing items. A cell that has no data or handler yet ignores the tap.
    if (cellData && onCellClicked) onCellClicked(cellData->index);
}

void AudioClipListSelectGridView::SetPaddingTop(float value) {
    headMargin = value;
    Relayout();
}
void AudioClipListSelectGridView::SetPaddingBottom(float value) {
    tailMargin = value;
    Relayout();
}
void AudioClipListSelectGridView::SetSpacingY(float value) {
    spacing.y = value;
    Relayout();
}
void AudioClipListSelectGridView::SetSpacingX(float value) {
    spacing.x = value;
    Relayout();
}

// A null list leaves the grid as it is, while an empty one clears it. The items are copied so that
// the grid's cell size can be written into them without touching the caller's list.
void AudioClipListSelectGridView::GenerateCells(const std::vector<AudioClipListSelectCellData>* list) {
    if (!list) return;
    std::vector<AudioClipListSelectCellData> items = *list;
    for (AudioClipListSelectCellData& item : items)
        item.cellSize = cellSize;
    // Must come before InAnimation, which takes the current height as the start of its slide.
    AnimationParamReset();
    InAnimation(gameObject()).Forget();
    SetItems(std::move(items));
}

void AudioClipListSelectGridView::ClearCells() {
    // An empty list rather than null, which GenerateCells would ignore; clearing therefore plays
    // the same animation as filling.
    const std::vector<AudioClipListSelectCellData> empty;
    GenerateCells(&empty);
}

void AudioClipListSelectGridView::OnCellClicked(std::function<void(int)> callback) {
    Context().OnCellClicked = std::move(callback);
}

void AudioClipListSelectGridView::UpdateSelection(int index) {
    // Skips the refresh of the cells when the selection does not change.
    if (index == Context().SelectedIndex) return;
    Context().SelectedIndex = index;
    RefreshCells();
}

void AudioClipListSelectGridView::ScrollTo(int index, float duration, Alignment alignment) {
    UpdateSelection(index);
    const float target = OffsetOfIndex(index, GetAlignment(alignment));
    // Stops an earlier scroll first; otherwise it would go on overwriting the offset set below,
    // even after an immediate jump.
    scrollTween_.Kill();
    if (duration <= 0.0f) {
        SetScrollOffset(target);
        return;
    }
    // The tween holds an object reference instead of a bare pointer, so a step after the grid's
    // destruction finds null and does nothing.
    engine::ObjectRef<AudioClipListSelectGridView> self(this);
    scrollTween_ = engine::Tween::To(
                       [self](float value) {
                           if (AudioClipListSelectGridView* grid = self.Get()) grid->SetScrollOffset(value);
                       },
                       ScrollOffset(), target, duration)
                       .SetLink(gameObject());
}

void AudioClipListSelectGridView::JumpTo(int index, Alignment alignment) {
    ScrollTo(index, 0.0f, alignment);
}

// The fraction handed to OffsetOfIndex: 0 for Upper, 0.5 for Middle, 1 for Lower. Upper leaves the
// switch and shares the final return with values outside the enum.
float AudioClipListSelectGridView::GetAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Middle:
            return 0.5f;
        case Alignment::Lower:
            return 1.0f;
        case Alignment::Upper:
            break;
    }
    return 0.0f;
}

void AudioClipListSelectGridView::AnimationParamReset() {
    cellParentCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect) {
        // Recorded once, because a later reset may come in the middle of a slide. With a rest of 0
        // and a height of 400 the grid starts at -200; a second reset at -80 still gives -200,
        // where measuring again would give -280.
        if (!restingY_) restingY_ = rect->anchoredPosition().y;
        rect->SetAnchoredPosition(
            engine::Vector2(rect->anchoredPosition().x, *restingY_ - rect->rect().height / 2));
    }
    if (engine::CanvasGroup* group = cellParentCanvasGroup.Get()) {
        // Invisible and deaf to taps until InAnimation has finished.
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
    if (engine::GameObject* viewport = viewPortObject.Get()) viewport->SetActive(false);
    if (engine::GameObject* bar = scrollBar.Get()) bar->SetActive(false);
}

// The slide back to the resting height and the fade run side by side for kInSeconds. A missing
// rect or canvas group just leaves out its tween.
engine::Task<> AudioClipListSelectGridView::InAnimation(engine::GameObject* baseObject) {
    std::vector<engine::Task<>> tweens;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        engine::ObjectRef<engine::RectTransform> moved(rect);
        tweens.push_back(engine::Tween::To(
                             [moved](float y) {
                                 if (engine::RectTransform* r = moved.Get())
                                     r->SetAnchoredPosition(engine::Vector2(r->anchoredPosition().x, y));
                             },
                             rect->anchoredPosition().y, restingY_.value_or(0.0f), kInSeconds)
                             .SetLink(baseObject)
                             .ToTask());
    }
    if (engine::CanvasGroup* group = cellParentCanvasGroup.Get()) {
        engine::ObjectRef<engine::CanvasGroup> faded(group);
        tweens.push_back(engine::Tween::To(
                             [faded](float alpha) {
                                 if (engine::CanvasGroup* g = faded.Get()) g->SetAlpha(alpha);
                             },
                             0.0f, 1.0f, kInSeconds)
                             .SetLink(baseObject)
                             .ToTask());
    }
    co_await engine::WhenAll(std::move(tweens));
    // The viewport and the taps come back after both tweens have ended.
    if (engine::GameObject* viewport = viewPortObject.Get()) viewport->SetActive(true);
    if (engine::CanvasGroup* group = cellParentCanvasGroup.Get()) group->SetBlocksRaycasts(true);
}

}  // namespace KorvoAudioDefinition::SoundTest
