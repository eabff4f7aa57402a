/*
 * Stands the current player's figure on the panel and then plays the clear timeline. Start
 * launches PlayAsync unawaited, and PlayAsync waits for PlaceFigureAsync before it touches the
 * director, so the timeline does not run ahead of the figure. A missing figure merely shortens
 * that step, while a cancelled load ends the whole sequence. IsFinished can be polled meanwhile,
 * as it reads the director afresh on each call.
 */
#include "ingame/hud/GameClearPanel.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/PlayableDirector.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "outgame/ui/character/CharacterTapPlayers.h"

bool GameClearPanel::IsFinishedAt(double time, double duration) {
    // Rounding up can end the panel almost a second early: with a duration of 5.0, a time of 4.2
    // already counts as finished. Narrowing to float first drops tiny double errors, so
    // 5.0000000001 rounds up to 5 and not to 6.
    return std::ceil(static_cast<float>(time)) >= std::ceil(static_cast<float>(duration));
}

bool GameClearPanel::IsFinished() const {
    const engine::PlayableDirector* timeline = director.Get();
    return !timeline || IsFinishedAt(timeline->time(), timeline->duration());
}

void GameClearPanel::Start() {
    PlayAsync().Forget();
}

engine::Task<void> GameClearPanel::PlayAsync() {
    co_await PlaceFigureAsync();
    if (engine::PlayableDirector* timeline = director.Get()) timeline->Play();
}

engine::Task<void> GameClearPanel::PlaceFigureAsync() {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->CurrentPlayer() : nullptr;
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!player || !assets) {
        engine::Debug::LogWarning("[GameClearPanel] No figure: no current player or asset manager");
        co_return;
    }
    std::shared_ptr<engine::ObjectTemplate> figure;
    try {
        figure = co_await assets->LoadAssetAsync<engine::ObjectTemplate>(
            FetchablesKeys::GetSpineStandAddress(player->CharacterId), AssetCrateReleaseLabel::Ingame,
            GetCancellationTokenOnDestroy());
    } catch (const engine::OperationCanceledException&) {
        // Passed on so that PlayAsync stops before the director; a failed load, by contrast, is
        // logged below and the sequence goes on.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[GameClearPanel] The figure did not load: ") + error.what());
    }
    // Looked up after the wait, because the root may have gone while the figure was loading.
    engine::Transform* root = charaRoot.Get();
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    if (!figure || !root || !registry) co_return;
    engine::GameObject* made = figure->Instantiate(*registry, root);
    for (CharacterTapVoicePlayer* voice : made->GetComponentsInChildren<CharacterTapVoicePlayer>(true))
        voice->SetEnabled(false);
    for (CharacterTapAnimationPlayer* anim : made->GetComponentsInChildren<CharacterTapAnimationPlayer>(true))
        anim->SetEnabled(false);
}
