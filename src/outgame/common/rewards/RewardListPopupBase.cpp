/*
 * Fills and sizes a scrolling list of rows for the popups derived from it. A popup clears the old
 * rows, adds its own as copies of the template, lays them out and then starts the scroll fix-up.
 * That order matters: the layout measures the rows present, and the fix-up compares the content
 * height it set with the viewport. Each step finds the rows through the scroll view's content and
 * does nothing when that is missing.
 */
#include "outgame/common/rewards/RewardListPopupBase.h"

#include <algorithm>

#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "outgame/ui/layout/VerticalLayoutGroup.h"

namespace {

engine::RectTransform* Content(const engine::ObjectRef<engine::ScrollRect>& scrollRect) {
    engine::ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

float Height(const engine::RectTransform& rect) {
    return rect.rect().height;
}

}  // namespace

void rewardlists::SetLabel(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void RewardListPopupBase::ClearRows() {
    engine::RectTransform* content = Content(scrollRect);
    if (!content) return;
    engine::Transform* parent = content->transform();
    // From the last child down, so the remaining indices hold even if a row leaves the parent on
    // the way. Switching the row off first hides it at once, whenever Destroy removes it.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* row = parent->GetChild(i)->gameObject();
        row->SetActive(false);
        engine::Object::Destroy(row);
    }
}

engine::GameObject* RewardListPopupBase::CopyRowTemplate() {
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    engine::RectTransform* content = Content(scrollRect);
    engine::GameObject* original = itemCell.Get();
    if (!registry || !content || !original) return nullptr;
    engine::GameObject* row = engine::ObjectClone::Instantiate(*registry, *original, content->transform());
    row->SetActive(true);
    return row;
}

// The content takes the full height and the frame the capped one: with the default cap of 1160,
// rows of 900 give a frame of 900, rows of 1500 a frame of 1160. Without a VerticalLayoutGroup on
// the content both heights become 0.
void RewardListPopupBase::LayoutRows() {
    engine::RectTransform* content = Content(scrollRect);
    if (!content) return;
    float height = 0.0f;
    if (auto* layout = content->gameObject()->GetComponent<VerticalLayoutGroup>()) height = layout->Arrange();
    engine::Vector2 size = content->sizeDelta();
    size.y = height;
    content->SetSizeDelta(size);
    if (engine::RectTransform* frame = rewardFrameLayoutElement.Get()) {
        engine::Vector2 frameSize = frame->sizeDelta();
        frameSize.y = std::min(height, rewardFrameMaxHeight);
        frame->SetSizeDelta(frameSize);
    }
}

void RewardListPopupBase::BeginScrollFixup() {
    ScrollFixupAsync().Forget();
}

engine::Task<void> RewardListPopupBase::ScrollFixupAsync() {
    // The heights are read a frame after set-up, not in the same call that changed the sizes.
    co_await engine::NextFrame();
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* content = Content(scrollRect);
    if (!scroll || !content) co_return;
    engine::RectTransform* view = scroll->viewport.Get();
    // A scroll view without a viewport is measured by its own rectangle.
    if (!view) view = scroll->gameObject()->GetComponent<engine::RectTransform>();
    scroll->vertical = view && Height(*content) > Height(*view);
    co_await engine::NextFrame();
    scroll->SetVerticalNormalizedPosition(1.0f);
}
