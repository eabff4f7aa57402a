/*
 * Shows the player's id at once, then runs the out-game start-up as a coroutine: Home, the
 * figures, a short delay, and the closing of the overlay. The static flag lets later visits skip
 * Home and draw the figures from the cached state. Each failure of Home that is handled here ends
 * the coroutine before the overlay is closed.
 */
#include "startup/flow/OutgamePlaceholder.h"

#include <string>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/cache/PlayerDataSummary.h"
#include "backend/facade/ServerAccessManager.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "startup/flow/LoadingSceneManager.h"

namespace {

constexpr float kOverlayCloseDelaySeconds = 0.5f;

// The summary with one figure per line.
std::string FigureLines(const PlayerDataFigures& figures) {
    // Each separator becomes a line break, so "a, b, c" gives three lines. The search resumes at
    // the break just written, which cannot match again.
    std::string lines = figures.ToString();
    for (std::size_t at = lines.find(", "); at != std::string::npos; at = lines.find(", ", at))
        lines.replace(at, 2, "\n");
    return lines;
}

}  // namespace

bool OutgamePlaceholder::IsCalledHomeApi = false;

void OutgamePlaceholder::Start() {
    // Without a cached player or id, the label and the log show an empty id.
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    const std::string userId = player && player->userID ? *player->userID : std::string();
    if (userIdText) userIdText->SetText("ID : " + userId);
    engine::Debug::Log("[Outgame] The out-game scene shows the user " + userId);
    StartOutgameAsync().Forget();
}

engine::Task<void> OutgamePlaceholder::StartOutgameAsync() {
    if (!IsCalledHomeApi) {
        ServerAccessManager* facade = ServerAccessManager::Instance();
        if (facade == nullptr) {
            engine::Debug::LogWarning(
                "[Outgame] No back-end facade: the out-game start-up stops before Home");
            co_return;
        }
        try {
            co_await facade->HomeAsync();
        } catch (const PlayerDataError& error) {
            engine::Debug::LogError(std::string("[Outgame] Home failed: ") + error.what());
            co_return;
        }
        if (!facade->IsSuccess()) {
            engine::Debug::LogWarning("[Outgame] Home did not succeed: the out-game start-up stops");
            co_return;
        }
        // Set only after a confirmed success, so a failed Home is tried again on the next start of
        // this scene.
        IsCalledHomeApi = true;
    }
    if (figuresText) figuresText->SetText(FigureLines(PlayerDataFigures::Of(*PlayerDataManager::Instance())));
    // As the home screen: half a second after it is set up, the overlay that covered the change goes.
    co_await engine::Delay(kOverlayCloseDelaySeconds, false, engine::PlayerLoopTiming::Update,
                           GetCancellationTokenOnDestroy());
    if (LoadingSceneManager* overlay = LoadingSceneManager::Instance()) overlay->Close(true).Forget();
}
