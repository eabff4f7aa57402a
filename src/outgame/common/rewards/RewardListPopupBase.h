#pragma once
// The base of the popups that list rewards in a scrolling frame (the reward detail popups, the
// select-box popups): rows copied from one row template under the scroll view's content, stacked
// by the content's VerticalLayoutGroup; the frame as tall as the rows up to rewardFrameMaxHeight;
// and the scroll fix-up started after set-up: one frame later vertical scrolling is on exactly
// when the rows are taller than the viewport, one frame after that the view is at the top.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace rewardlists {
// Writes the label's text when the label is there.
void SetLabel(const engine::ObjectRef<engine::Text>& label, const std::string& text);
}  // namespace rewardlists

class RewardListPopupBase : public PopupControllerBase {
  public:
    // --- template ---
    // The row template (inactive in the template).
    engine::ObjectRef<engine::GameObject> itemCell;
    // The frame whose height follows the rows.
    engine::ObjectRef<engine::RectTransform> rewardFrameLayoutElement;
    engine::ObjectRef<engine::ScrollRect> scrollRect;
    float rewardFrameMaxHeight = 1160.0f;

  protected:
    // Destroys every row under the content.
    void ClearRows();
    // A copy of the row template under the content, active, and its T; nullptr without a template,
    // a content or a T on the copy.
    template <class T>
    T* AddRow() {
        engine::GameObject* row = CopyRowTemplate();
        return row ? row->GetComponent<T>() : nullptr;
    }
    // Stacks the rows and sets the content's and the frame's heights.
    void LayoutRows();
    // The scroll fix-up, started without waiting.
    void BeginScrollFixup();

  private:
    engine::GameObject* CopyRowTemplate();
    engine::Task<void> ScrollFixupAsync();
};
