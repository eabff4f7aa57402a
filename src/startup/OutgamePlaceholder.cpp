#include "startup/OutgamePlaceholder.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"

void OutgamePlaceholder::Start() {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    const std::string userId = player && player->userID ? *player->userID : std::string();
    if (userIdText) userIdText->SetText("ID : " + userId);
    engine::Debug::Log("[Outgame] The out-game scene shows the user " + userId);
}
