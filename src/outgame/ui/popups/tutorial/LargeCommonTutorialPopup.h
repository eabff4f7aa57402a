#pragma once
// The large tips popup: full-size pages side by side in a horizontal scroll area, one at a time,
// with the page's title, arrows to the neighbouring pages and, when asked, swiping that snaps to
// whole pages. With several pages the close button can wait until the last page was reached (the
// back key and the background close it from any page). The pages are made from their templates
// while the popup prepares its in-animation; the arrows and the title follow a page once its snap
// has arrived.
#include <memory>
#include <string>
#include <vector>

#include "outgame/ui/popups/PopupControllerBase.h"
#include "outgame/ui/popups/tutorial/LargeCommonTutorialPopupContent.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class CommonTutorialPopupScrollSnapHorizontal;

class LargeCommonTutorialPopupParam : public OutGamePopupParamBase {
  public:
    bool CloseButtonShowAfterViewAll = true;
    bool IsSwipe = false;
    std::vector<std::shared_ptr<const LargeCommonTutorialPopupContentparam>> contentParams;
};

class LargeCommonTutorialPopup : public PopupControllerBase {
  public:
    // --- template ---
    engine::ObjectRef<engine::ScrollRect> scroll;
    engine::ObjectRef<KorvoButton> left;
    engine::ObjectRef<KorvoButton> right;
    engine::ObjectRef<engine::Text> title;
    engine::ObjectRef<CommonTutorialPopupScrollSnapHorizontal> gridSnap;
    // The pages stand in one row, each this wide.
    float pageWidth = 900.0f;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void UpdateButtonStates();
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void SetButtonsInteractable(bool interactable);
    engine::RectTransform* ContentParentTransform() const;

  protected:
    engine::Task<void> BeforeAnimationIn() override;

  private:
    bool HasSeveralPages() const;
    void LayOutPages();
    engine::Task<void> MoveToPage(int pageIndex);

    std::shared_ptr<const LargeCommonTutorialPopupParam> localParm;
    std::vector<std::string> titleList;
};
