/*
 * Fills the display with its numbers and icons, runs its timeline once from the start and hides it
 * again, all in one coroutine. The texts are written before the object is activated, so no old
 * numbers show. A missing text, icon, asset manager or timeline is skipped and the rest still
 * runs.
 */
#include "ingame/hud/RankUpEffectController.h"

#include <string>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void Write(engine::Text* text, int value) {
    if (text) text->SetText(std::to_string(value));
}

// The item's icon from the item icon atlas (sprite named by the item id); nothing without an
// asset manager.
void LoadIcon(engine::Image* icon, int itemId, AssetCrateReleaseLabel releaseLabel) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!icon || !assets) return;
    assets->LoadImage(icon, std::to_string(itemId), FetchablesKeys::AtlasType::OutgameItemIcons, false,
                      releaseLabel);
}

}  // namespace

engine::Task<void> RankUpEffectController::ShowRankUpEffectAsync(int beforeRank, int afterRank, int stamina,
                                                                 int gem,
                                                                 engine::CancellationToken cancellationToken,
                                                                 AssetCrateReleaseLabel releaseLabel) {
    Write(rankText.Get(), afterRank);
    Write(beforeRankText.Get(), beforeRank);
    Write(afterRankText.Get(), afterRank);
    Write(staminaText.Get(), stamina);
    Write(gemText.Get(), gem);
    LoadIcon(staminaIcon.Get(), StaminaItemId, releaseLabel);
    LoadIcon(gemIcon.Get(), GemItemId, releaseLabel);
    gameObject()->SetActive(true);
    if (engine::PlayableDirector* timeline = director.Get()) {
        // The rewind makes a repeat showing start over; a time left at the previous end would
        // satisfy the wait below at once.
        timeline->Pause();
        timeline->SetTime(0.0);
        timeline->Play();
        // The wait looks the timeline up through a reference on every check, because it may be
        // destroyed between frames; a null then ends the wait.
        const engine::ObjectRef<engine::PlayableDirector> watched = timeline;
        co_await engine::WaitUntil(
            [watched] {
                const engine::PlayableDirector* played = watched.Get();
                return !played || played->time() >= played->duration();
            },
            engine::PlayerLoopTiming::Update, cancellationToken);
        // Fetched again, since the pointer from before the wait may no longer be valid.
        if (engine::PlayableDirector* played = director.Get()) played->Pause();
    }
    gameObject()->SetActive(false);
}
