/*
 * Ends one shared wait in one of two ways: a tap on the button completes the promise with
 * BrontelId, and Close cancels it.
 */
#include "outgame/common/GameDataLinkingSelectPopup.h"

#include "outgame/ui/buttons/KorvoButton.h"

void GameDataLinkingSelectPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* button = brontelIdButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickGameDataLinkageType(); };
}

engine::Task<GameDataLinkingSelectPopup::GameDataLinkageType>
GameDataLinkingSelectPopup::OnSelectedGameDataLinkageTypeAsync() {
    if (!promise) promise.emplace();
    return promise->GetTask();
}

void GameDataLinkingSelectPopup::OnClickGameDataLinkageType() {
    if (promise) {
        promise->TrySetResult(GameDataLinkageType::BrontelId);
        // Cleared before the popup closes, so that no cancel follows the choice and a later wait
        // starts with a fresh promise.
        promise.reset();
    }
    PopupControllerBase::Close();
}

void GameDataLinkingSelectPopup::Close() {
    PopupControllerBase::Close();
    if (promise) {
        promise->TrySetCanceled();
        promise.reset();
    }
}
