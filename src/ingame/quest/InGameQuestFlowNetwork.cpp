// The devices' agreement in network play: the opening's waits for the room and the host's map
// progress, the wave start of a guest, and the achievement counts of the quest's end.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/task/Waits.h"
#include "ingame/core/AchievementCollector.h"
#include "ingame/core/MathMisc.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/IngameManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

// Seconds of game time a guest waits for the host's achievement counts.
constexpr double kAchievementWaitSeconds = 10.0;

using MatchingStatus = KorvoPhotonManager::MatchingStatus;
using RoomPhase = KorvoPhotonManager::RoomPhase;

bool IsNetworkPlay() {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsNetworkPlay();
}

// A solo player is the host.
bool IsHost() {
    const PlayerManager* players = PlayerManager::Instance();
    return !players || players->IsHost();
}

std::int32_t ServerTimeStamp() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon ? photon->GetPhotonServerTimeStamp() : 0;
}

}  // namespace

engine::Task<void> InGameQuestFlow::WaitForMultiPlayersAsync(engine::CancellationToken token) {
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon || !photon->IsJoinedRoom()) co_return;
    photon->UpdateLocalMatchingInfoObject(MatchingStatus::InGameInitialized, false);
    const bool host = IsHost();
    co_await engine::WaitUntil(
        [photon, host] {
            if (!host) return photon->GetRoomPhase() == RoomPhase::Ingame;
            if (!photon->CheckAllActorsMathingInfoSpecifiedState(MatchingStatus::InGameInitialized))
                return false;
            photon->UpdateHostRoomStatusPhase(RoomPhase::Ingame);
            return true;
        },
        engine::PlayerLoopTiming::Update, token);
}

engine::Task<void> InGameQuestFlow::ChangeMapAsync(engine::CancellationToken token) {
    const int areaId = currentAreaId_;
    if (IsHost()) {
        if (MapManager* maps = MapManager::Instance())
            maps->SetMapProgressInfoByHost(areaId, ServerTimeStamp(), 0, MapManager::MapSyncPhase::ChangeMap);
    }
    // The map manager is asked each frame (it may go between frames; the wait then ends). The host
    // waits for its own map to be built before anything of the area is asked of it; a guest's map
    // manager builds the area the host announced.
    const bool host = IsHost();
    co_await engine::WaitUntil(
        [host, areaId] {
            const MapManager* maps = MapManager::Instance();
            if (!maps) return true;
            const int stable = maps->StabledMapId();
            if (host) return stable == areaId;
            return stable != 0 && stable == maps->GetMapProgressInfo().CurrentMapId && stable == areaId;
        },
        engine::PlayerLoopTiming::Update, token);
}

bool InGameQuestFlow::IsStartedMapByHost() {
    if (!IsNetworkPlay()) return true;
    MapManager* maps = MapManager::Instance();
    if (!maps) return false;
    const MapManager::MapProgressInfo progress = maps->GetMapProgressInfo();
    if (!IsHost()) return progress.Phase == MapManager::MapSyncPhase::StartMap;
    if (maps->StabledMapId() != currentAreaId_ || !maps->CheckOtherMapStableByHost()) return false;
    maps->SetMapProgressInfoByHost(currentAreaId_, ServerTimeStamp(), progress.AdditionalSecond,
                                   MapManager::MapSyncPhase::StartMap);
    return true;
}

float InGameQuestFlow::CalcAdjustFrameByHostTimestamp() const {
    const MapManager* maps = MapManager::Instance();
    if (IsHost() || !maps) return 0.0f;
    return MathMisc::CalcDiffTimeStamp(ServerTimeStamp(), maps->GetMapProgressInfo().StartTimeStamp);
}

bool InGameQuestFlow::IsStartedWaveBattleByHost(MapObject& map) const {
    // No stamp can come for a wave without slots in the wave timings: the guest starts it itself.
    return IsHost() || !map.IsCurrentWaveStamped() || map.RecievedTimestampToStartWaveBattle();
}

engine::Task<void> InGameQuestFlow::SyncAchievementDatas(engine::CancellationToken token) {
    {
        PlayerManager* players = PlayerManager::Instance();
        IngameManager* ingame = IngameManager::Instance();
        if (!players || !ingame || !players->IsNetworkPlay()) co_return;
        if (players->IsHost()) {
            IAchievementCollector& achievements = ingame->AchievementCollector();
            achievements.SyncAggregateItemCountListByHost();
            achievements.SyncEnemyDestroyCountByEnemyRaceDictByHost();
            co_return;
        }
    }
    // Three waits race, in this order within a frame: the host's two arrays, the time-out, the
    // loss of the room. Only the first keeps the host's values. The managers are asked each frame
    // (they may go between frames; the wait then ends with the own counts).
    const double deadline = engine::Time::timeAsDouble() + kAchievementWaitSeconds;
    std::optional<std::vector<int>> list;
    std::optional<IAchievementCollector::RaceCounts> races;
    while (true) {
        const PlayerManager* players = PlayerManager::Instance();
        IngameManager* ingame = IngameManager::Instance();
        if (!players || !ingame) co_return;
        IAchievementCollector& achievements = ingame->AchievementCollector();
        list = achievements.GetSyncAggregateItemCountListForGuset();
        races = achievements.GetSyncEnemyDestroyCountByEnemyRaceListForGuest();
        if (list && races) break;
        if (engine::Time::timeAsDouble() >= deadline || players->IsDisconnectMultiplay()) co_return;
        co_await engine::NextFrame(token);
    }
    auto byRace = std::make_shared<std::map<int, int>>();
    for (const auto& [race, count] : *races)
        (*byRace)[static_cast<int>(race)] = ClampToInt32(count);
    syncAchievementList_ = std::move(list);
    syncEnemyDestoryCountByEnemyRace_ = std::move(byRace);
}
