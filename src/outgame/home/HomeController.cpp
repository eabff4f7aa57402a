#include "outgame/home/HomeController.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "core/loading/ILoadingOverlay.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "outgame/core/OutGameManager.h"

HomeController::BgmKind HomeController::GetDefaultBgm() {
    return BgmKind::HomeMyRoom;
}

engine::Task<void> HomeController::Setup(OutGameMenuParam) {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    const std::string userId = player && player->userID ? *player->userID : std::string();
    if (engine::Text* label = userIdText.Get()) label->SetText("ID : " + userId);
    engine::Debug::Log("[Home] The home screen shows the user " + userId);
    if (OutGameManager* manager = OutGameManager::Instance()) co_await manager->SetupHeaderAsync();
    co_await engine::Delay(static_cast<float>(kOverlayCloseDelayMilliseconds) / 1000.0f,
                           GetCancellationTokenOnDestroy());
    if (ILoadingOverlay* overlay = Installed<ILoadingOverlay>::Get()) overlay->Close(true).Forget();
}
