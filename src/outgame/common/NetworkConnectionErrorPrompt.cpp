/*
 * Opens the error popup, waits for its end and reads the choice from whether the popup object
 * still exists. A cancelled wait leaves by exception and gives no choice.
 */
#include "outgame/common/NetworkConnectionErrorPrompt.h"

#include <memory>

#include "engine/log/Debug.h"
#include "outgame/ui/popups/PopupManager.h"

engine::Task<NetworkErrorChoice> NetworkConnectionErrorPrompt::ShowAsync(engine::CancellationToken token) {
    PopupManager* manager = PopupManager::Instance();
    if (!manager) {
        engine::Debug::LogError("[NetworkConnectionErrorPrompt] No popup manager to ask the user");
        co_return NetworkErrorChoice::BackToTitle;
    }
    auto param = std::make_shared<OutGamePopupParamBase>();
    param->IsFrontPopup = true;
    PopupControllerBase* opened = co_await manager->OpenPopupAsync(
        PopupDefinition::PopupCategory::NetworkConnectionErrorPopup, param, token);
    if (!opened) co_return NetworkErrorChoice::BackToTitle;
    // The popup may be destroyed during the wait, so after it only this reference is tested, not
    // the raw pointer.
    const engine::ObjectRef<PopupControllerBase> popup(opened);
    bool canceled = false;
    try {
        co_await opened->WaitUntilClosePopup(token);
    } catch (const engine::OperationCanceledException&) {
        canceled = true;
    }
    if (canceled) {
        // Closed here so that a cancelled call does not leave its prompt on the screen.
        if (PopupControllerBase* shown = popup.Get()) shown->Close();
        throw engine::OperationCanceledException();
    }
    // A closed popup is still fading out at this test; a destroyed one is gone.
    co_return popup.Get() ? NetworkErrorChoice::Retry : NetworkErrorChoice::BackToTitle;
}
