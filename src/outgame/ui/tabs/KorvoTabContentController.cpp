/*
 * Hands set-up records to panels by index and decides which panel is visible. The first display
 * goes through ShowContent and the panel's entry, later ones through UpdateContentAsync, which
 * waits for isOpenEnd and then calls Switch. Both paths update currentIndex and notify
 * OnSwitchContent before touching the panel that is to be shown.
 */
#include "outgame/ui/tabs/KorvoTabContentController.h"

#include "engine/task/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/ui/tabs/KorvoTab.h"
#include "outgame/ui/tabs/KorvoTabContent.h"

// Built afresh on each call, leaving out destroyed panels. The raw pointers are for immediate use
// and should not be kept across a wait.
std::vector<KorvoTabContent*> KorvoTabContentController::DisplayContentList() const {
    std::vector<KorvoTabContent*> panels;
    for (const auto& ref : displayContentList)
        if (KorvoTabContent* panel = ref.Get()) panels.push_back(panel);
    return panels;
}

void KorvoTabContentController::ParamSetUpAll(
    const std::vector<std::shared_ptr<KorvoTabContentParam>>& setParamList) {
    for (const auto& param : setParamList)
        ParamSetUpSingle(param);
}

void KorvoTabContentController::ParamSetUpSingle(const std::shared_ptr<KorvoTabContentParam>& setParam) {
    if (!setParam) return;
    if (KorvoTabContent* panel = GetTargetIndexContent(setParam->index)) panel->SetUp(setParam);
}

KorvoTabContent* KorvoTabContentController::GetTargetIndexContent(int targetIndex) const {
    for (KorvoTabContent* panel : DisplayContentList())
        if (panel->Index() == targetIndex) return panel;
    return nullptr;
}

// Hidden panels count as opened at once, so a following tab switch waits only for the entry of the
// shown one.
void KorvoTabContentController::ShowContent(int setCurrentToggleIndex) {
    currentIndex = setCurrentToggleIndex;
    OnSwitchContent.Invoke(setCurrentToggleIndex);
    for (KorvoTabContent* panel : DisplayContentList()) {
        if (panel->Index() == setCurrentToggleIndex) {
            ShowPanel(panel).Forget();
        } else {
            panel->ContntDisplayChange(false);
        }
    }
}

// The parameter is a handle, not a raw pointer, and is resolved when the task runs. The linked
// source lives in this coroutine, so its token stays valid for the whole wait.
engine::Task<void> KorvoTabContentController::ShowPanel(engine::ObjectRef<KorvoTabContent> panel) {
    KorvoTabContent* target = panel.Get();
    if (!target) co_return;
    // Ends with the controller or the panel, whichever goes first.
    engine::CancellationTokenSource lifetime = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {GetCancellationTokenOnDestroy(), target->GetCancellationTokenOnDestroy()});
    co_await target->ShowAsync(lifetime.Token());
    // Reached only when the entry has finished; a cancelled entry leaves the shared group as it
    // was.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

void KorvoTabContentController::UpdateContentAsync(KorvoTab* targetToggle) {
    if (!targetToggle) return;
    // The tab index is read now, so the tab itself need not survive the wait.
    SwitchWhenOpened(targetToggle->TabIndex()).Forget();
}

engine::Task<void> KorvoTabContentController::SwitchWhenOpened(int tabIndex) {
    co_await engine::WaitUntil(
        [this] {
            // The list is rebuilt at each check, so a panel destroyed in the meantime stops
            // holding up the switch. An empty list passes.
            for (KorvoTabContent* panel : DisplayContentList())
                if (!panel->IsOpenEnd()) return false;
            return true;
        },
        engine::PlayerLoopTiming::Update, GetCancellationTokenOnDestroy());
    Switch(tabIndex);
}

// When no living panel has the index, the others are still hidden, but currentIndex stays and no
// notification goes out.
void KorvoTabContentController::Switch(int tabIndex) {
    for (KorvoTabContent* panel : DisplayContentList()) {
        if (panel->Index() == tabIndex) {
            currentIndex = tabIndex;
            OnSwitchContent.Invoke(tabIndex);
            panel->ContntDisplayChange(true);
        } else {
            panel->ContntDisplayChange(false);
        }
    }
}
