/*
 * Runs a map boss's entrance as a detached coroutine that takes turns with the HUD's cut-in
 * through a status value on the map. StartAppear hides the boss and launches AppearAsync, which
 * waits for its turn, starts the fade beside the entry motion, hands the turn back and waits for
 * the cut-in's end. The outcome reaches IsFinish through the shared flag alone, so the task needs
 * no access to the processer.
 */
#include "ingame/enemies/core/EnemyMapBossAppearProcesser.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "ingame/core/IBossPresentations.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/tables/EnemyTables.h"

namespace {
constexpr const char* kAppearIdleAnimName = "idle";
constexpr float kAppearFramesPerSec = 60.0f;
}  // namespace

void EnemyMapBossAppearProcesser::StartAppear(engine::Vector3 effectScale, engine::Vector3,
                                              EnemyObject& enemy, engine::CancellationToken cancellation,
                                              engine::Vector3) {
    *isFisnish = false;
    enemy.SetAlpha(0.0f);
    IEnemyMapHost* map = enemy.MapHost();
    IMapBossCutInHost* cutIn = map ? map->BossCutInHost() : nullptr;
    if (!cutIn) {
        *isFisnish = true;
        return;
    }
    AppearAsync(enemy, cutIn, effectScale, isFisnish, std::move(cancellation)).Forget();
}

engine::Task<void> EnemyMapBossAppearProcesser::AppearAsync(EnemyObject& enemy, IMapBossCutInHost* map,
                                                            engine::Vector3 effectScale,
                                                            std::shared_ptr<bool> finished,
                                                            engine::CancellationToken cancellation) {
    // OrCanceled turns a cancel into a return value here, while the two delays further down report
    // it by an exception and need the catch.
    const engine::WaitResult turn =
        co_await engine::WaitUntil([map] { return map->BossCutinStatus() == MapBossCutInStatus::BossAppear; },
                                   engine::PlayerLoopTiming::Update, cancellation)
            .OrCanceled();
    if (turn == engine::WaitResult::Canceled) co_return;
    EnemyLending::LendAt(IngameManagerDefs::LoadedObjects::EffectMapBossAppear, enemy.GetCenterPosition(),
                         effectScale);
    try {
        co_await enemy.DelaySecondByEnemyDeltaTime(1.0f, 0.0f, cancellation);
        const bool hasEntry = enemy.FindSpineAnimation(entryAnimName);
        enemy.SetSpineAnimTrigger(hasEntry ? entryAnimName : kAppearIdleAnimName, 1.0f, false, false);
        const float entrySec = enemy.GetSpineAnimationDuration(entryAnimName);
        // Not awaited, so the fade runs alongside the motion. It holds the boss's release token
        // instead of the entrance's, so an entrance cancelled from here on does not leave the boss
        // half transparent.
        SetEnemyAlphaAync(enemy, enemy.CancelByReleaseOrDestroy()).Forget();
        EnemyLending::ShakeMainCamera(0.08f, 0.001f, 1.0f);
        co_await enemy.DelaySecondByEnemyDeltaTime(entrySec, 0.0f, cancellation);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    enemy.SetSpineAnimTrigger(kAppearIdleAnimName, 1.0f, true, false);
    map->SetBossCutInStatus(MapBossCutInStatus::FinishedBossAppear);
    const bool ended = co_await WaitFinishedCutInAsync(enemy, map);
    // A release leaves the flag false, so an entrance that was cut off is not reported as
    // finished.
    if (ended) *finished = true;
}

engine::Task<void> EnemyMapBossAppearProcesser::SetEnemyAlphaAync(EnemyObject& enemy,
                                                                  engine::CancellationToken cancellation) {
    float alpha = 0.0f;
    // At a delta of 1 this takes about 34 frames, with the last step capped at 1. A stopped enemy
    // clock holds the alpha where it is while the loop keeps waiting.
    while (alpha < 1.0f) {
        const engine::WaitResult waited = co_await engine::NextFrame(cancellation).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
        alpha += enemy.GetEnemyDT() * 0.03f;
        enemy.SetAlpha(std::min(alpha, 1.0f));
    }
}

engine::Task<bool> EnemyMapBossAppearProcesser::WaitFinishedCutInAsync(EnemyObject& enemy,
                                                                       IMapBossCutInHost* map) {
    // Taken once before the loop: after the release the same call hands out the destroy token,
    // which a release does not cancel.
    const engine::CancellationToken released = enemy.CancelByReleaseOrDestroy();
    float actionFrames = 0.0f;
    while (map->BossCutinStatus() != MapBossCutInStatus::FinishedCutIn) {
        // The limit is 10 x 60 = 600 frame units of the action clock, and paused steps do not
        // count toward it.
        if (actionFrames >= finishedCutInTimeoutSec * kAppearFramesPerSec) {
            const KorvoMasterData::MasterEnemy* row = enemy.EnemyData();
            engine::Debug::LogWarning("[EnemyMapBossAppearProcesser] Boss " +
                                      std::to_string(row ? row->id : 0) +
                                      ": the cut-in set no FinishedCutIn within " +
                                      std::to_string(static_cast<int>(finishedCutInTimeoutSec)) +
                                      " s of action time; the entrance ends");
            co_return true;
        }
        const engine::WaitResult waited =
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, released).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return false;
        if (!enemy.IsPause()) actionFrames += enemy.GetActionDT();
    }
    co_return true;
}
