/*
 * Sends the deletion request and, once it is confirmed, hands over to a message whose close ends
 * the application. isRequesting_ spans the awaited call, so one request runs at a time. The fade
 * and quit live in a free coroutine because this popup closes as soon as the message is open.
 */
#include "startup/popups/UserDataDeleteFinalConfirmPopup.h"

#include "core/device/ApplicationQuitManager.h"
#include "engine/log/Debug.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/FadePanel.h"
#include "startup/popups/StartupPopupNeighbours.h"

namespace {

// Not bound to the closed popup: it runs after the popup is gone.
engine::Task<void> FadeOutAndQuitAsync() {
    // Without a fade panel the application quits at once; otherwise the quit waits for the fade to
    // finish.
    if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeOutAsync({});
    ApplicationQuitManager::QuitApplication();
}

}  // namespace

void UserDataDeleteFinalConfirmPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* button = deleteButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickDeleteButton(); };
}

void UserDataDeleteFinalConfirmPopup::OnClickDeleteButton() {
    if (isRequesting_) return;
    UserDataDeleteAsync().Forget();
}

engine::Task<void> UserDataDeleteFinalConfirmPopup::UserDataDeleteAsync() {
    IAccountDeletionBackend* backend = Installed<IAccountDeletionBackend>::Get();
    if (!backend) {
        engine::Debug::LogError("[UserDataDelete] No back end is installed; the account cannot be deleted.");
        co_return;
    }
    isRequesting_ = true;
    const bool deleted = co_await backend->AccountDeleteAsync();
    // Cleared before the answer is examined, so after a refused deletion the button works again.
    isRequesting_ = false;
    if (!deleted) co_return;
    StartupMessage message;
    message.titleKey = "KEY_USER_DATA_DELETED_TITLE";
    message.bodyKey = "KEY_USER_DATA_DELETED_DETAIL";
    message.closeAction = [] { FadeOutAndQuitAsync().Forget(); };
    Installed<IStartupDialogs>::Get()->OpenMessage(std::move(message));
    Close();
}
