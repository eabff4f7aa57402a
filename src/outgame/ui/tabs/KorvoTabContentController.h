#pragma once
// The panels of a tabbed screen. ShowContent opens the panel of one index (its entry runs in the
// background, bound to this controller and to the panel) and hides the others. A tab switch
// (UpdateContentAsync) waits, checking once per frame, until every panel has finished opening,
// then shows the tapped tab's panel and hides the others; the entry does not play again. The
// switch ends with this controller; panels are held by weak handle, and a destroyed panel is
// neither waited for nor touched.
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/Task.h"
#include "outgame/ui/tabs/KorvoTabContentParam.h"

namespace engine {
class CanvasGroup;
}
class KorvoTab;
class KorvoTabContent;

class KorvoTabContentController : public engine::Behaviour {
  public:
    // --- settings ---
    // Made to block raycasts again once a panel has been shown.
    engine::ObjectRef<engine::CanvasGroup> canvasGroup;
    std::vector<engine::ObjectRef<KorvoTabContent>> displayContentList;

    // The index being switched to.
    engine::CallbackList<int> OnSwitchContent;

    // The panels that still exist, in list order.
    std::vector<KorvoTabContent*> DisplayContentList() const;
    int CurrentIndex() const { return currentIndex; }

    // Each parameter to the first panel of its index; a parameter without one is skipped.
    void ParamSetUpAll(const std::vector<std::shared_ptr<KorvoTabContentParam>>& setParamList);
    void ParamSetUpSingle(const std::shared_ptr<KorvoTabContentParam>& setParam);
    void ShowContent(int setCurrentToggleIndex);
    // Started by the tab group on a tap; not awaited.
    void UpdateContentAsync(KorvoTab* targetToggle);
    // The first panel of the index, or nullptr.
    KorvoTabContent* GetTargetIndexContent(int targetIndex) const;

  private:
    engine::Task<void> ShowPanel(engine::ObjectRef<KorvoTabContent> panel);
    engine::Task<void> SwitchWhenOpened(int tabIndex);
    void Switch(int tabIndex);

    int currentIndex = 0;
};
