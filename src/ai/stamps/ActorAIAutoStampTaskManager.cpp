/*
 * Sends stamps for partners at set moments of a quest. RequestPlayStamp finds the moment's master
 * row, picks one of its two stamps by the pattern drawn for the player, and starts a delayed task
 * that plays it. AutoStampPlayHistory holds a cool time per player and moment and a waiting window
 * per moment, which spaces out stamps of several partners; a loop started by Setup counts both
 * down. Setup must run before requests, and Dispose cancels the loop and the stamps still waiting.
 */
#include "ai/stamps/ActorAIAutoStampTaskManager.h"

#include <algorithm>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/PartnerAiTables.h"

using AutoStampTiming = ActorAIDefs::AutoStampTiming;

namespace {

constexpr int kLastStampId = 12;
// The moments whose master rows Setup checks for bad stamp ids.
constexpr AutoStampTiming kTimings[] = {AutoStampTiming::QuestStart,      AutoStampTiming::AreaClear,
                                        AutoStampTiming::DefeatedBoss,    AutoStampTiming::HealByOtherPlayer,
                                        AutoStampTiming::RevivedByRescue, AutoStampTiming::Dead};

// 0 is accepted along with 1-12, so a column holding 0 raises no warning.
bool IsStampId(int id) {
    return id >= 0 && id <= kLastStampId;
}

// Once a frame after the late update while the action runs: the windows and cool times count down.
engine::Task<void> UpdateStampPlayHistoryLoopAsync(ActorAIAutoStampTaskManager::AutoStampPlayHistory& history,
                                                   engine::CancellationToken token) {
    while (true) {
        // The wait stands first, so the continue below still gives up a frame instead of spinning.
        co_await engine::Yield(engine::PlayerLoopTiming::PostLateUpdate, token);
        const GameManager* game = GameManager::Instance();
        if (!game || game->IsActionPause()) continue;
        // The reference stays bound to the manager's member: Setup and Dispose assign a new value
        // to that object rather than replace it.
        history.HistoryProgress(game->actionFixedDT);
    }
}

// The stamp after the delay in the player's action time (which stands still in the pause); the
// frame keeps the source linked to the manager's and the player's cancellation.
engine::Task<void> DealyPlayStampAsync(engine::ObjectRef<Player> targetPlayer, InGameStampDefs::Id stampId,
                                       float startDelaySecond, engine::CancellationTokenSource cancellation) {
    const engine::CancellationToken token = cancellation.Token();
    if (startDelaySecond > 0.0f) {
        Player* player = targetPlayer.Get();
        if (!player) co_return;
        co_await player->DelaySecondByActionDeltaTime(startDelaySecond, token);
    }
    // Looked up again after the wait, because the player may have been destroyed meanwhile; the
    // reference then yields null and no stamp is played.
    Player* player = targetPlayer.Get();
    PlayerManager* manager = PlayerManager::Instance();
    // The token is tested once more for a request that had no delay and so never waited on it.
    if (player && manager && !token.IsCancellationRequested()) manager->PlayStamp(*player, stampId);
}

}  // namespace

float ActorAIAutoStampTaskManager::AutoStampPlayHistory::GetRemainRecastTime(int playerId,
                                                                             AutoStampTiming timing) const {
    const auto it = coolTimeByPlayerIdAndStampTiming.find({playerId, timing});
    // The result is in frame units, not seconds; a pair without an entry counts as ready.
    return it == coolTimeByPlayerIdAndStampTiming.end() ? 0.0f : it->second;
}

void ActorAIAutoStampTaskManager::AutoStampPlayHistory::AddPlayHistory(int playerId, AutoStampTiming timing,
                                                                       float stampStartDelaySecond,
                                                                       float coolTimeSecond) {
    // Seconds are stored as frame units. The cool time replaces the old one, while the window
    // below adds up: at a rate of 60, two stamps of 0.5 s leave 30 + 30 = 60 units, so each
    // further stamp queues behind the ones before it.
    if (coolTimeSecond > 0.0f)
        coolTimeByPlayerIdAndStampTiming[{playerId, timing}] = TargetFrameRate * coolTimeSecond;
    if (stampStartDelaySecond > 0.0f) stampPlayHistoryDict[timing] += TargetFrameRate * stampStartDelaySecond;
}

float ActorAIAutoStampTaskManager::AutoStampPlayHistory::GetCurrentStampStartDelaySecond(
    AutoStampTiming timing) const {
    const auto it = stampPlayHistoryDict.find(timing);
    // Turned back into seconds, since the caller adds it to a delay in seconds: 60 units at a rate
    // of 60 are 1 s.
    return it == stampPlayHistoryDict.end() ? 0.0f : it->second / TargetFrameRate;
}

void ActorAIAutoStampTaskManager::AutoStampPlayHistory::HistoryProgress(float deltaTime) {
    // Finished cool times stay in the map at 0, which reads the same as having no entry.
    for (auto& [key, remain] : coolTimeByPlayerIdAndStampTiming)
        if (remain > 0.0f) remain = std::max(0.0f, remain - deltaTime);
    for (auto& [timing, remain] : stampPlayHistoryDict) {
        remain -= deltaTime;
        if (remain > 0.0f) continue;
        remain = 0.0f;
        // Ended windows are noted and erased after the loop, because erasing the current element
        // would invalidate the iterator of the range loop.
        historyRemoveTargetStampTiming.insert(timing);
    }
    for (const AutoStampTiming timing : historyRemoveTargetStampTiming)
        stampPlayHistoryDict.erase(timing);
    historyRemoveTargetStampTiming.clear();
}

std::vector<std::string> ActorAIAutoStampTaskManager::CheckRows(
    const KorvoMasterData::MasterNpcAutoStamp& row) {
    // Both columns are checked, so one row can give two warnings. The row itself is left as it is;
    // GetTargetStampData turns a bad id into no stamp.
    std::vector<std::string> warnings;
    for (const auto& [column, value] :
         {std::pair{"stamp_id_a", row.stamp_id_a}, std::pair{"stamp_id_b", row.stamp_id_b}})
        if (!IsStampId(value))
            warnings.push_back("master_npc_auto_stamps row " + std::to_string(row.id) + ", column " + column +
                               ": " + std::to_string(value) +
                               " is not a stamp (1-12); that moment sends nothing");
    return warnings;
}

void ActorAIAutoStampTaskManager::Setup() {
    disposed_ = false;
    cachedMasterNpcAutoStampByAutoStampTiming.clear();
    autoStampPatternByPlayerId.clear();
    autoStampPlayHistory = {};
    rowWarnings_.clear();
    // A fresh source is needed after a Dispose, and it must exist before the loop below and any
    // request take a token from it.
    autoStampTaskCancellationTokenSource.emplace();
    // Each player known now gets a pattern that holds until the next Setup or Dispose; one added
    // later falls back to PatternA in GetAutoStampPattern.
    if (const PlayerManager* manager = PlayerManager::Instance())
        for (const auto& [id, ref] : manager->Players())
            autoStampPatternByPlayerId[id] = LotteryAutoStampPattern();
    // The rows are read here only for their warnings. The enable column is not looked at, and the
    // cache is left for the first request to fill.
    if (const MasterDataManager* master = MasterDataManager::Instance())
        for (const AutoStampTiming timing : kTimings)
            if (const KorvoMasterData::MasterNpcAutoStamp* row =
                    master->GetNpcAutoStamp(static_cast<int>(timing)))
                for (const std::string& warning : CheckRows(*row)) {
                    engine::Debug::LogWarning("[ActorAIAutoStampTaskManager] " + warning);
                    rowWarnings_.push_back(warning);
                }
    UpdateStampPlayHistoryLoopAsync(autoStampPlayHistory, autoStampTaskCancellationTokenSource->Token())
        .Forget();
}

void ActorAIAutoStampTaskManager::Dispose() {
    // A second call does nothing. The flag also makes RequestPlayStamp return before it reaches
    // the source that is reset below.
    if (disposed_) return;
    disposed_ = true;
    // Waiting stamps end with this as well, since their sources are linked to this one.
    if (autoStampTaskCancellationTokenSource) autoStampTaskCancellationTokenSource->Cancel();
    autoStampTaskCancellationTokenSource.reset();
    autoStampPlayHistory = {};
    cachedMasterNpcAutoStampByAutoStampTiming.clear();
    autoStampPatternByPlayerId.clear();
}

ActorAIAutoStampTaskManager::AutoStampPattern ActorAIAutoStampTaskManager::LotteryAutoStampPattern() {
    // The integer draw leaves out its upper bound, so the result is 1 or 2.
    return static_cast<AutoStampPattern>(engine::Random::Range(1, 3));
}

ActorAIAutoStampTaskManager::AutoStampPattern ActorAIAutoStampTaskManager::GetAutoStampPattern(
    int playerId) const {
    const auto it = autoStampPatternByPlayerId.find(playerId);
    return it == autoStampPatternByPlayerId.end() ? AutoStampPattern::PatternA : it->second;
}

const KorvoMasterData::MasterNpcAutoStamp* ActorAIAutoStampTaskManager::GetMasterNpcAutoStamp(
    AutoStampTiming timing) {
    if (const auto it = cachedMasterNpcAutoStampByAutoStampTiming.find(timing);
        it != cachedMasterNpcAutoStampByAutoStampTiming.end())
        return it->second;
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterNpcAutoStamp* row =
        master ? master->GetNpcAutoStamp(static_cast<int>(timing)) : nullptr;
    // Only enabled rows enter the cache. A missing or disabled one is looked up again at each
    // request and gives null, which means no stamp for that moment.
    if (row && row->enable != 1) row = nullptr;
    if (row) cachedMasterNpcAutoStampByAutoStampTiming.emplace(timing, row);
    return row;
}

ActorAIAutoStampTaskManager::StampData ActorAIAutoStampTaskManager::GetTargetStampData(
    AutoStampTiming timing, AutoStampPattern pattern) {
    const KorvoMasterData::MasterNpcAutoStamp* row = GetMasterNpcAutoStamp(timing);
    if (!row) return {};
    // The stamp starts as None, so an id outside the range keeps the row's times but sends
    // nothing.
    StampData data{InGameStampDefs::Id::None, row->StampStartDelaySec(), row->CoolTime()};
    const int id = pattern == AutoStampPattern::PatternB   ? row->stamp_id_b
                   : pattern == AutoStampPattern::PatternA ? row->stamp_id_a
                                                           : 0;
    if (IsStampId(id)) data.stampId = static_cast<InGameStampDefs::Id>(id);
    return data;
}

void ActorAIAutoStampTaskManager::RequestPlayStamp(int playerId, AutoStampTiming timing,
                                                   float startDelaySecond) {
    if (disposed_) return;
    const StampData data = GetTargetStampData(timing, GetAutoStampPattern(playerId));
    // A moment without a usable stamp leaves here, before any history is written, so it neither
    // starts a cool time nor delays others.
    if (data.stampId == InGameStampDefs::Id::None) return;
    const PlayerManager* manager = PlayerManager::Instance();
    Player* player = manager ? manager->GetPlayerById(playerId) : nullptr;
    // Limited to players under local NPC control; a request for any other player is dropped.
    if (!player || !player->IsLocalNPCControl()) return;
    // The cool time belongs to this player and moment, so another partner can still answer the
    // same moment.
    if (data.coolTimeSecond > 0.0f && autoStampPlayHistory.GetRemainRecastTime(playerId, timing) > 0.0f)
        return;
    // Cancelled by Dispose or by the player's destruction, whichever comes first. The source is
    // moved into the task, which keeps the link alive while the stamp waits.
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {autoStampTaskCancellationTokenSource->Token(), player->GetCancellationTokenOnDestroy()});
    // The row's own delay is not added to this stamp; it widens the window for those that follow.
    // With a row delay of 0.5 s and three partners asking in one frame, the extra waits are 0, 0.5
    // and 1 s as long as IsPossiblePlayStamp refuses the later two.
    float delay = startDelaySecond;
    if (!autoStampPlayHistory.IsPossiblePlayStamp(timing))
        delay += autoStampPlayHistory.GetCurrentStampStartDelaySecond(timing);
    DealyPlayStampAsync(engine::ObjectRef<Player>(player), data.stampId, delay, std::move(linked)).Forget();
    // Recorded after the delay is worked out, or the stamp would wait for its own window. The cool
    // time therefore runs from the request, not from the moment the stamp appears.
    autoStampPlayHistory.AddPlayHistory(playerId, timing, data.startDelaySecond, data.coolTimeSecond);
}

void ActorAIAutoStampTaskManager::Install() {
    IAutoStampTaskManager::SetFactory([]() -> std::unique_ptr<IAutoStampTaskManager> {
        auto manager = std::make_unique<ActorAIAutoStampTaskManager>();
        // Set up before it is handed over, so whoever receives the manager can send requests
        // straight away.
        manager->Setup();
        return manager;
    });
}
