/*
 * Copies a message record onto the popup: texts, font sizes, body alignment, close action and
 * frame height. Each label or frame that the template leaves out is skipped on its own, without
 * affecting the rest.
 */
#include "outgame/ui/popups/MessagePopup.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The label's anchor for the two alignment options.
engine::TextAnchor AnchorOf(VerticalAlignmentOptions vertical, HorizontalAlignmentOptions horizontal) {
    // The middle row and column are the defaults, so options without an anchor of their own, such
    // as Geometry or Justified, end up centred.
    int row = 1;
    if (vertical == VerticalAlignmentOptions::Top) row = 0;
    if (vertical == VerticalAlignmentOptions::Bottom) row = 2;
    int column = 1;
    if (horizontal == HorizontalAlignmentOptions::Left) column = 0;
    if (horizontal == HorizontalAlignmentOptions::Right) column = 2;
    // Relies on TextAnchor numbering its nine values row by row from the upper left: Bottom with
    // Right gives 2 * 3 + 2 = 8.
    return static_cast<engine::TextAnchor>(row * 3 + column);
}

}  // namespace

void MessagePopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    const auto* own = dynamic_cast<const MessagePopupParam*>(param.get());
    if (!own) return;
    if (engine::Text* title = titleText.Get()) {
        title->SetText(own->Title);
        title->SetEnableAutoSizing(own->IsTitleTextAutoSize);
        // Without a size in the record, the title's font size is not touched.
        if (own->TitleTextFontSize)
            title->SetFontSize(static_cast<int>(std::lround(*own->TitleTextFontSize)));
    }
    if (engine::Text* body = bodyText.Get()) {
        body->SetText(own->Body);
        body->SetFontSize(static_cast<int>(std::lround(own->BodyTextFontSize)));
        body->SetAlignment(AnchorOf(own->BodyTextVerticalAlignment, own->BodyTextHorizontalAlignment));
    }
    // An empty action does not overwrite a callback that is already set.
    if (own->CloseAction) OnCloseCallBack = own->CloseAction;
    if (engine::RectTransform* frame = frameRectTransform.Get()) {
        const auto size = static_cast<std::size_t>(own->FrameSize);
        engine::Vector2 delta = frame->sizeDelta();
        // Only the height changes; the width stays as the template has it. A value outside the
        // three sizes falls back to the first height, 800, and a negative one does too, as it
        // becomes huge when cast to size_t.
        delta.y = Heights[size < Heights.size() ? size : 0];
        frame->SetSizeDelta(delta);
    }
}
