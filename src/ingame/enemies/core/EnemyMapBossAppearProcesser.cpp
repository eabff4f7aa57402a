#include "ingame/enemies/core/EnemyMapBossAppearProcesser.h"

#include "engine/task/Waits.h"
#include "ingame/core/IBossPresentations.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"

void EnemyMapBossAppearProcesser::StartAppear(engine::Vector3, engine::Vector3, EnemyObject& enemy,
                                              engine::CancellationToken cancellation, engine::Vector3) {
    *isFisnish = false;
    enemy.SetAlpha(0.0f);
    IEnemyMapHost* map = enemy.MapHost();
    IMapBossCutInHost* cutIn = map ? map->BossCutInHost() : nullptr;
    if (!cutIn) {
        *isFisnish = true;
        return;
    }
    AppearAsync(enemy, cutIn, isFisnish, std::move(cancellation)).Forget();
}

// The wait for the cut-in's end is not cancelled with the entrance: it ends with the boss.
engine::Task<void> EnemyMapBossAppearProcesser::AppearAsync(EnemyObject&, IMapBossCutInHost* map,
                                                            std::shared_ptr<bool> finished,
                                                            engine::CancellationToken cancellation) {
    const engine::WaitResult turn =
        co_await engine::WaitUntil([map] { return map->BossCutinStatus() == MapBossCutInStatus::BossAppear; },
                                   engine::PlayerLoopTiming::Update, cancellation)
            .OrCanceled();
    if (turn == engine::WaitResult::Canceled) co_return;
    map->SetBossCutInStatus(MapBossCutInStatus::FinishedBossAppear);
    co_await engine::WaitUntil([map] { return map->BossCutinStatus() == MapBossCutInStatus::FinishedCutIn; },
                               engine::PlayerLoopTiming::Update);
    *finished = true;
}
