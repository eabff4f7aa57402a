/*
 * Walks each partner around the user with one coroutine per partner. Setup fills a PlayerInfo for
 * each of them and starts FollowMyUserPlayerLoopAsync, which waits for control and a start delay
 * and then runs MoveToTargetPositionAsync goal after goal. A goal comes from LotGoalPosition, its
 * route is written to the shared WayPointList, and the partner is steered along it frame by frame.
 * The loops have no exit of their own: Dispose or the caller's token cancels them.
 */
#include "ai/solo/NpcPlayerWanderingManager.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

using engine::Vector3;

namespace {

// Added to a route point before it is compared or walked to, so point (3, 7) is approached at
// (3.5, 7.5).
const Vector3 WayPointOffset(0.5f, 0.5f, 0.0f);

float Draw(float min, float max) {
    return engine::Random::Range(min, max);
}

// One goal: walk the route for the drawn time, or until the partner dies or the user moves away.
engine::Task<void> MoveToTargetPositionAsync(Player& partner,
                                             std::shared_ptr<NpcPlayerWanderingManager::PlayerInfo> info,
                                             engine::CancellationToken token) {
    // Seconds become frame units at 60 per second: the installed 1-6 s give 60-360, which the loop
    // below counts down by the action's frame time.
    float moveTime =
        Draw(info->MinMoveSecondToTargetPosition * 60.0f, info->MaxMoveSecondToTargetPosition * 60.0f);
    const Player* user = info->CurrentPlayer.Get();
    // The user's position at the start of the goal is kept, since the loop measures from it how
    // far the user has moved. Without a user the partner circles its own position.
    const Vector3 base = user ? user->GetCenterPosition() : partner.GetCenterPosition();
    const Vector3 goal = NpcPlayerWanderingManager::LotGoalPosition(base, *info);
    ++info->goals;
    MapObject* map = SituationCollector::CurrentMap();
    // Without a map a failure reason is put in, so the loop below handles it like a route that
    // could not be found.
    const MapAnalyzer::AStarStopReason stopReason =
        map ? map->CalcAStarRoute(partner.GetCenterPosition(), goal, info->WayPointList)
            : MapAnalyzer::AStarStopReason::StartPositonOutOfRange;
    std::size_t index = 0;
    while (moveTime > 0.0f && !partner.IsDead()) {
        const GameManager* game = GameManager::Instance();
        moveTime -= game ? game->actionFixedDT : 1.0f;
        // Without a route the partner stands still until the drawn time is up, and then a new goal
        // is picked. The user's distance is checked only on a found route.
        if (stopReason != MapAnalyzer::AStarStopReason::None) {
            partner.NpcPlayerMoveStop();
        } else {
            if (index < info->WayPointList.size() && partner.CanUserControl()) {
                Vector3 next = info->WayPointList[index] + WayPointOffset;
                // Despite its name the constant is the squared distance, 0.5 x 0.5 = 0.25. A
                // partner 0.4 units away has 0.16 and counts as arrived.
                if ((partner.GetCenterPosition() - next).sqrMagnitude() <=
                    NpcPlayerWanderingManager::SqrtMinimumDistanceToGoal) {
                    ++index;
                    // Aiming at the following point in the same frame keeps the partner from
                    // stalling at each point. After the last one, next stays on the point just
                    // reached, and the next frame stops the partner.
                    if (index < info->WayPointList.size()) next = info->WayPointList[index] + WayPointOffset;
                }
                partner.NpcPlayerMoveProgress(partner.GetMoveSpeed(), next);
            } else {
                partner.NpcPlayerMoveStop();
            }
            const Player* now = info->CurrentPlayer.Get();
            // Both sides are squared: with the installed 5 units the goal is dropped once the
            // value passes 25.
            if (now &&
                (now->GetCenterPosition() - base).sqrMagnitude() > info->ResetTargetPlayerMoveSqrDistance) {
                // A partner that has finished its route lingers for a drawn time before following;
                // one still walking turns to a new goal without this wait.
                if (index >= info->WayPointList.size())
                    co_await partner.DelayFrameByActionDeltaTime(
                        Draw(info->MinWaitSecondFarAwayFromPlayer * 60.0f,
                             info->MaxWaitSecondFarAwayFromPlayer * 60.0f),
                        token);
                // Ends the loop at its next test, after the yield below.
                moveTime = 0.0f;
            }
        }
        co_await partner.YieldPausable(token);
    }
}

// A partner's walk: control, the start delay, then goal after goal (waiting while dead).
engine::Task<void> FollowMyUserPlayerLoopAsync(Player& partner,
                                               std::shared_ptr<NpcPlayerWanderingManager::PlayerInfo> info,
                                               engine::CancellationToken token) {
    while (!partner.CanUserControl())
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    // Each partner draws its own delay, so they need not set off together.
    co_await partner.DelayFrameByActionDeltaTime(
        Draw(info->MinDelaySecondStartup * 60.0f, info->MaxDelaySecondStartup * 60.0f), token);
    while (true) {
        // The walk returns at once for a dead partner, so this wait supplies the frame yield until
        // it is revived.
        while (partner.IsDead())
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
        co_await MoveToTargetPositionAsync(partner, info, token);
    }
}

}  // namespace

void NpcPlayerWanderingManager::Setup(engine::CancellationToken cancellation, float minOffsetDistance,
                                      float maxOffsetDistance, float minMoveToWayPointSecond,
                                      float maxMoveToWayPointSecond, float minWaitSecondFarAwayFromPlayer,
                                      float maxWaitSecondFarAwayFromPlayer, float minDelaySecondStartup,
                                      float maxDelaySecondStartup, float resetTaregetPlayerMoveDistance) {
    playerInfoDict.clear();
    const PlayerManager* manager = PlayerManager::Instance();
    if (!manager) return;
    for (const auto& [id, ref] : manager->Players()) {
        // The user's own player is not steered, and entries whose player is gone are skipped.
        if (id == manager->CurrentPlayerId || !ref.Get()) continue;
        auto info = std::make_shared<PlayerInfo>();
        info->NpcPlayer = ref;
        info->CurrentPlayer = manager->CurrentPlayer();
        info->MinOffsetDistance = minOffsetDistance;
        info->MaxOffsetDistance = maxOffsetDistance;
        info->MinMoveSecondToTargetPosition = minMoveToWayPointSecond;
        info->MaxMoveSecondToTargetPosition = maxMoveToWayPointSecond;
        info->MinWaitSecondFarAwayFromPlayer = minWaitSecondFarAwayFromPlayer;
        info->MaxWaitSecondFarAwayFromPlayer = maxWaitSecondFarAwayFromPlayer;
        info->MinDelaySecondStartup = minDelaySecondStartup;
        info->MaxDelaySecondStartup = maxDelaySecondStartup;
        // Stored squared because the walk compares it with sqrMagnitude, so 5 units become 25.
        info->ResetTargetPlayerMoveSqrDistance =
            resetTaregetPlayerMoveDistance * resetTaregetPlayerMoveDistance;
        // The same list serves one goal after another; room for 128 points up front spares
        // regrowth during the walk.
        info->WayPointList.reserve(128);
        playerInfoDict.emplace(id, std::move(info));
    }
    // Linked, so that either the caller's token or Dispose ends the loops. It must exist before
    // they start, as they take their token from it.
    cancellationByDispose.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource({cancellation}));
    for (const auto& [id, info] : playerInfoDict)
        if (Player* partner = info->NpcPlayer.Get())
            FollowMyUserPlayerLoopAsync(*partner, info, cancellationByDispose->Token()).Forget();
    engine::Debug::Log("[NpcPlayerWanderingManager] Started for " + std::to_string(playerInfoDict.size()) +
                       " partners");
}

// May run more than once, as the destructor calls it too: by then the dictionary and the source
// are empty and nothing happens. The partners are stopped here explicitly because a cancelled loop
// no longer sends them a stop.
void NpcPlayerWanderingManager::Dispose() {
    for (const auto& [id, info] : playerInfoDict)
        if (Player* partner = info->NpcPlayer.Get()) {
            partner->NpcPlayerMoveStop();
            partner->PlayerPostureProgress(Vector3::zero);
        }
    playerInfoDict.clear();
    if (cancellationByDispose) cancellationByDispose->Cancel();
    cancellationByDispose.reset();
}

Vector3 NpcPlayerWanderingManager::LotGoalPosition(Vector3 basePosition, const PlayerInfo& playerInfo) {
    const float distance = Draw(playerInfo.MinOffsetDistance, playerInfo.MaxOffsetDistance);
    // The factor is pi / 180, degrees to radians. A distance of 3 at 90 degrees puts the candidate
    // 3 units along y from the base.
    const float angle = Draw(0.0f, 360.0f) * 0.017453292f;
    const Vector3 candidate =
        basePosition + Vector3(distance * std::cos(angle), distance * std::sin(angle), 0.0f);
    const MapObject* map = SituationCollector::CurrentMap();
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    if (!analyzer) return basePosition;
    // Ditches block a goal as walls do. When nothing walkable is near, the base itself becomes the
    // goal, so the caller gets a position in any case.
    return analyzer->SearchNearbyWalkablePosition(candidate, 1.0f, MapAnalyzer::WallKind::WallAndDitch)
        .value_or(basePosition);
}

void NpcPlayerWanderingManager::Install() {
    IPartnerWandering::SetFactory(
        [](engine::CancellationToken cancellation) -> std::unique_ptr<IPartnerWandering> {
            auto manager = std::make_unique<NpcPlayerWanderingManager>();
            // Setup takes its values in min-max pairs: offset 3-3.5 units, walk 1-6 s, wait after
            // the user has left 0.5-1.5 s, start delay 0.5-2 s, and last the reset distance of 5
            // units.
            manager->Setup(cancellation, 3.0f, 3.5f, 1.0f, 6.0f, 0.5f, 1.5f, 0.5f, 2.0f, 5.0f);
            return manager;
        });
}
