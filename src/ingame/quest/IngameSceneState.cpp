// The scene controller's in-game state, run by the quest library.
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/task/Waits.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/IngameManager.h"
#include "ingame/quest/QuestStartSelection.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/ui/fades/FadePanel.h"

namespace {

// Network play waits this long for every device to reach the scene.
constexpr double kReachWaitSeconds = 30.0;

}  // namespace

// The play mode is handed on to the player manager; while none exists the call does nothing, and
// the flags are not kept for later.
void IngameManager::SetMultiPlayFlag(const PlayMode& mode) {
    if (PlayerManager* players = PlayerManager::Instance())
        players->SetMultiPlayFlag(mode.isNetworkPlay, mode.isMultiQuest, mode.deviceActorId);
}

void IngameManager::StartInGameState(GameManager& game, engine::CancellationToken token) {
    // Forget detaches the coroutine, which goes on after this call returns. It holds game by
    // reference, so the game manager must outlive it.
    InGameStateAsync(game, std::move(token)).Forget();
}

void IngameManager::QuestNameListForDebugSelector(std::vector<std::string>& labels,
                                                  std::vector<int>& questIds) const {
    if (const MapManager* maps = MapManager::Instance())
        maps->QuestNameListForDebugSelector(labels, questIds);
}

void IngameManager::SetDebugLoading(bool loading) {
    if (ServerAccessManager* server = ServerAccessManager::Instance()) server->SetNowLoading(loading);
}

void IngameManager::FadeIn() {
    if (FadePanel* fade = FadePanel::Instance()) fade->FadeIn();
}

void IngameManager::FadeOut() {
    if (FadePanel* fade = FadePanel::Instance()) fade->FadeOut();
}

bool IngameManager::IsFadeStable() const {
    const FadePanel* fade = FadePanel::Instance();
    // With no fade panel the fade counts as stable, so code waiting on it is not held up.
    return !fade || fade->IsStable();
}

engine::Task<void> IngameManager::InGameStateAsync(GameManager& game, engine::CancellationToken token) {
    try {
        KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
        const PlayerManager* players = PlayerManager::Instance();
        // Copied before the first wait, so a later change of battleContext cannot alter the mode
        // halfway through.
        const PlayMode mode = game.battleContext.playMode;
        if (mode.isNetworkPlay && photon) {
            // Published before the wait, because the wait looks for this very status on the
            // actors.
            photon->UpdateLocalMatchingInfoObject(KorvoPhotonManager::MatchingStatus::ReachedInGameScene,
                                                  false);
            // The limit runs on real time: a wait begun at 100.0 s gives up once the clock passes
            // 130.0 s.
            const double deadline = engine::Time::realtimeSinceStartupAsDouble() + kReachWaitSeconds;
            co_await engine::WaitUntil(
                [photon, deadline] {
                    return photon->CheckAllActorsMathingInfoSpecifiedState(
                               KorvoPhotonManager::MatchingStatus::ReachedInGameScene) ||
                           engine::Time::realtimeSinceStartupAsDouble() > deadline;
                },
                engine::PlayerLoopTiming::FixedUpdate, token);
            // The wait ends on arrival or on the deadline without telling which, so the status is
            // checked again. A late device is only logged, and the start goes on.
            if (!photon->CheckAllActorsMathingInfoSpecifiedState(
                    KorvoPhotonManager::MatchingStatus::ReachedInGameScene))
                engine::Debug::LogWarning(
                    "[IngameManager] Not every device reached the in-game scene within 30 s; the missing "
                    "ones "
                    "count as gone");
            photon->StartRPCManager();
        }
        const std::shared_ptr<PlayerDataManager> playerDataOwner = PlayerDataManager::Instance();
        PlayerDataManager& playerData = *playerDataOwner;
        GameManager::AutoPlayingCondition condition;
        if (playerData.StateUserId()) {
            const DeckAndStage selection =
                GetDeckResAndStageData(playerData, QuestStartRecord::Current().get());
            const auto* quests = MasterDataManager::Instance()->GetQuestList();
            // A missing quest list or row leaves this null, which GetAutoPlayingCondition answers
            // by throwing a QuestStartRefusal.
            const KorvoMasterData::MasterQuest* quest =
                quests ? KorvoMasterData::MasterQuest::Get(*quests, selection.stage.stageId) : nullptr;
            condition =
                GetAutoPlayingCondition(AutoPlayBattlePower(&selection.deck, mode.isMultiQuest),
                                        selection.stage, quest, playerData.AutoQuest.IsAutoQuestActive);
        } else {
            // Without a user id no deck or stage is looked up, so auto-play is available exactly
            // when a debug setting exists; the other fields keep their defaults.
            condition.available = game.DebugSetting != nullptr;
        }
        // Cleared only now: GetDeckResAndStageData reads the restart data above, and an earlier
        // reset would make a resumed quest fall back to the start record.
        playerData.SetPendingData(nullptr);
        playerData.SetRestartData(nullptr);
        // Without a gateway the room is a default record and the slot list stays empty.
        const RoomStatusNetworkObject room = photon ? photon->GetRoomStatus() : RoomStatusNetworkObject{};
        std::vector<InitialPlayerParamNetworkObject> slots;
        if (photon)
            for (const InitialPlayerParamNetworkObject& slot : photon->GetHostPlayerDeck().initParams)
                slots.push_back(slot);
        game.gameExitButton = false;
        const InGameBridgeManager* bridge = InGameBridgeManager::Instance();
        auto skills =
            bridge
                ? std::make_shared<const std::map<int, InGameBridgeManager::PlayerDamageRankingSkillSetting>>(
                      bridge->PlayerDamageRankingSkillSettingDictionary)
                : nullptr;
        // Not awaited here; its end is noticed through IsFinished and IsStartFailed, polled below.
        InitializeIngameAsync(players ? players->DeviceActorId() : mode.deviceActorId, std::move(slots),
                              std::move(skills), room.QuestId, room.AreaId, room.WaveId,
                              static_cast<std::uint32_t>(room.RandomSeed), room.EnableEnemy == 1, room.MaxCom,
                              condition, game.DebugSetting)
            .Forget();
    } catch (const engine::OperationCanceledException&) {
        // Cancellation passes on ahead of the general handler, so a cancelled start is not
        // recorded as a failed one.
        throw;
    } catch (const std::exception& error) {
        // The failure is recorded with its message and the coroutine ends, skipping the wait and
        // the move to the out-game scene.
        FailStart(error.what());
        co_return;
    }
    co_await engine::WaitUntil([this] { return IsFinished() || IsStartFailed(); },
                               engine::PlayerLoopTiming::FixedUpdate, token);
    // A failed start also ends the wait but stays in this scene, as does a game whose
    // IsOutGameStart is unset.
    if (IsFinished() && game.IsOutGameStart)
        if (IIngameSceneServices* services = Installed<IIngameSceneServices>::Get())
            services->GoToOutgameScene();
}
