/*
 * Wires the tab bar's tap notification to the panel controller and starts both. Initialize must
 * come before ContentSetUp, since the group takes over its default index there: with a default of
 * 1, CurrentTabIndex would still be 0 before it, and the wrong panel would open.
 */
#include "outgame/ui/tabs/KorvoTabController.h"

#include "outgame/ui/tabs/KorvoTabContentController.h"
#include "outgame/ui/tabs/KorvoTabGroupController.h"

KorvoTabGroupController* KorvoTabController::TabController() const {
    return tabGroupController.Get();
}
KorvoTabContentController* KorvoTabController::ContentController() const {
    return contentController.Get();
}

void KorvoTabController::Initialize() {
    KorvoTabGroupController* group = tabGroupController.Get();
    if (!group) return;
    engine::ObjectRef<KorvoTabContentController> content = contentController;
    // The handler holds a weak handle, so a tap after the panel controller is gone does nothing.
    group->onClickToggleNotify = [content](KorvoTab* tab) {
        if (KorvoTabContentController* panels = content.Get()) panels->UpdateContentAsync(tab);
    };
    group->Initialize();
}

void KorvoTabController::ContentSetUp(
    const std::vector<std::shared_ptr<KorvoTabContentParam>>& contentParamList) {
    KorvoTabContentController* content = contentController.Get();
    KorvoTabGroupController* group = tabGroupController.Get();
    if (!content || !group) return;
    // Records go in first, so a panel has its data by the time its entry starts.
    content->ParamSetUpAll(contentParamList);
    content->ShowContent(group->CurrentTabIndex());
}

void KorvoTabController::RefreshTabContents(
    const std::function<void(const std::vector<KorvoTabContent*>&)>& refreshAction) {
    if (!refreshAction) return;
    if (KorvoTabContentController* content = contentController.Get())
        refreshAction(content->DisplayContentList());
}
