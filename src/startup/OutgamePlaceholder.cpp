#include "startup/OutgamePlaceholder.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "startup/LoadingSceneManager.h"

void OutgamePlaceholder::Start() {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    const std::string userId = player && player->userID ? *player->userID : std::string();
    if (userIdText) userIdText->SetText("ID : " + userId);
    engine::Debug::Log("[Outgame] The out-game scene shows the user " + userId);
    // The overlay that covered the change goes once the screen is set up, as the home screen does.
    if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->Close(true).Forget();
}
