#include "startup/flow/OutgamePlaceholder.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "startup/flow/LoadingSceneManager.h"

namespace {
constexpr float kOverlayCloseDelaySeconds = 0.5f;
}

void OutgamePlaceholder::Start() {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    const std::string userId = player && player->userID ? *player->userID : std::string();
    if (userIdText) userIdText->SetText("ID : " + userId);
    engine::Debug::Log("[Outgame] The out-game scene shows the user " + userId);
    CloseOverlayAsync().Forget();
}

engine::Task<void> OutgamePlaceholder::CloseOverlayAsync() {
    // As the home screen: half a second after it is set up, the overlay that covered the change goes.
    co_await engine::Delay(kOverlayCloseDelaySeconds, false, engine::PlayerLoopTiming::Update,
                           GetCancellationTokenOnDestroy());
    if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->Close(true).Forget();
}
