/*
 * Steps a map boss's entrance through its statuses on timed waits, and serves as the default
 * presentations while none are installed. The two timed presentations hand their work to
 * coroutines that share one frame counter, so pausing or slowing the boss's action clock delays
 * both alike. Cancellation ends a wait early, and the entrance then leaves the map at the status
 * last set.
 */
#include "ingame/core/IBossPresentations.h"

#include "engine/task/Waits.h"
#include "ingame/core/ActionObject.h"

namespace {

// Frames of action time at the fixed step: nothing counts while the battle is paused. False when
// cancelled.
engine::Task<bool> WaitActionFramesAsync(ActionObject& boss, float frames, engine::CancellationToken token) {
    // Counts steps of GetActionDT, not wall time: with 60 frames, a step of 1 takes 60 fixed
    // updates and a step of 0.5 takes 120. Zero or negative frames return true without waiting.
    float timer = 0.0f;
    while (timer < frames) {
        const engine::WaitResult waited =
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return false;
        if (!boss.IsPause()) timer += boss.GetActionDT();
    }
    co_return true;
}

// Bound to the boss; the map holds the boss (its parent), so it outlives these waits.
engine::Task<void> WalkCutInStatusesAsync(ActionObject& boss, IMapBossCutInHost* map,
                                          engine::CancellationToken token) {
    map->SetBossCutInStatus(MapBossCutInStatus::Danger);
    const bool warned = co_await WaitActionFramesAsync(boss, BossPresentationsStandIn::kWarningFrames, token);
    if (!warned) co_return;
    map->SetBossCutInStatus(MapBossCutInStatus::BossAppear);
    // Only the exact status FinishedBossAppear ends this wait and there is no timeout, so a boss
    // that never sets it holds the entrance here until the token is cancelled.
    const engine::WaitResult appeared =
        co_await engine::WaitUntil(
            [map] { return map->BossCutinStatus() == MapBossCutInStatus::FinishedBossAppear; },
            engine::PlayerLoopTiming::Update, token)
            .OrCanceled();
    if (appeared == engine::WaitResult::Canceled) co_return;
    // The cut-in starts on the next frame.
    const engine::WaitResult next = co_await engine::NextFrame(token).OrCanceled();
    if (next == engine::WaitResult::Canceled) co_return;
    map->SetBossCutInStatus(MapBossCutInStatus::CutIn);
    const bool shown = co_await WaitActionFramesAsync(boss, BossPresentationsStandIn::kCutInFrames, token);
    if (!shown) co_return;
    map->SetBossCutInStatus(MapBossCutInStatus::FinishedCutIn);
}

// Drops the wait's result, so a cancelled countdown completes just like a finished one; a caller
// that must tell them apart has to check its token.
engine::Task<void> CountDownAsync(ActionObject& boss, float chargeFrame, engine::CancellationToken token) {
    co_await WaitActionFramesAsync(boss, chargeFrame, token);
}

}  // namespace

engine::Task<void> BossPresentationsStandIn::PlayMapBossAppearCutInAsync(ActionObject& boss,
                                                                         IMapBossCutInHost& map,
                                                                         EnemyDefs::Kind,
                                                                         engine::CancellationToken token) {
    return WalkCutInStatusesAsync(boss, &map, std::move(token));
}

engine::Task<void> BossPresentationsStandIn::PlaySpecialAttackCountDownAsync(
    ActionObject& boss, float chargeFrame, engine::CancellationToken token) {
    return CountDownAsync(boss, chargeFrame, std::move(token));
}

engine::Task<void> BossPresentationsStandIn::PlaySpecialAttackStartCutInAsync(ActionObject&, EnemyDefs::Kind,
                                                                              engine::CancellationToken) {
    co_return;
}

// One instance, built on the first call, serves every boss; it can be shared because it has no
// members that change.
IBossPresentations* engine::InstalledDefault<IBossPresentations>::Get() {
    static BossPresentationsStandIn standIn;
    return &standIn;
}
