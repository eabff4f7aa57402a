/*
 * Registers an action with the server access layer that shows a popup, waits until the player has
 * closed it and only then sends the out-game manager home.
 */
#include "outgame/home/QuestPeriodErrorPopup.h"

#include "backend/facade/ServerAccessManager.h"
#include "engine/log/Debug.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"

void QuestPeriodErrorPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* ok = okButton.Get()) ok->CustomOnClickCallBack = [this] { Close(); };
}

void QuestPeriodErrorPopup::InstallPeriodOverAction() {
    ServerAccessManager* server = ServerAccessManager::Instance();
    if (!server) return;
    // The lambda captures nothing and looks the manager up when it runs, so it holds no object
    // that could be gone by then.
    server->SetQuestPeriodOverAction([] {
        if (OutGameManager* manager = OutGameManager::Instance()) OpenAndReturnHomeAsync(*manager).Forget();
    });
}

engine::Task<void> QuestPeriodErrorPopup::OpenAndReturnHomeAsync(OutGameManager& manager) {
    engine::Debug::Log("[QuestPeriodErrorPopup] The quest is out of its period: back to the home");
    PopupControllerBase* popup = co_await PopupManager::Instance()->OpenPopupAsync(
        PopupDefinition::PopupCategory::QuestPeriodErrorPopup, std::make_shared<OutGamePopupParamBase>());
    // With no popup to wait for, the return home still happens at once.
    if (popup) co_await popup->WaitUntilClosePopup();
    manager.ReturnToHome();
}
