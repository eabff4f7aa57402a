/*
 * Gives a panel its default opening and its show and hide switch, both built on the canvas group
 * and the isOpenEnd flag that the content controller polls before a tab switch.
 */
#include "outgame/ui/tabs/KorvoTabContent.h"

#include "engine/task/Waits.h"
#include "engine/ui/CanvasGroup.h"

engine::Task<void> KorvoTabContent::ShowAsync(engine::CancellationToken cancellationToken) {
    co_await OpenContentAsync(std::move(cancellationToken));
}

engine::Task<void> KorvoTabContent::OpenContentAsync(engine::CancellationToken cancellationToken) {
    // Set before the wait, so the base version has no animation to wait for.
    isOpenEnd = true;
    SetGroupBlocksRaycasts(true);
    co_await engine::WaitUntil([this] { return isOpenEnd; }, engine::PlayerLoopTiming::Update,
                               std::move(cancellationToken));
}

void KorvoTabContent::ContntDisplayChange(bool isDisplay) {
    if (engine::CanvasGroup* group = contentCanvasGroup.Get()) {
        group->SetAlpha(isDisplay ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(isDisplay);
    }
    // Set when hiding too: a panel that never played its entry would otherwise hold up tab
    // switches for good.
    isOpenEnd = true;
}

void KorvoTabContent::SetGroupBlocksRaycasts(bool blocks) {
    if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->SetBlocksRaycasts(blocks);
}
