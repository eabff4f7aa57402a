/*
 * Lends an aura object at set-up and moves it with a task that runs beside the boss's states. Task
 * and teardown share auraEffectObject: clearing it ends the follow loop at its next check, and the
 * token of the boss's release or destruction ends the task during a wait.
 */
#include "ingame/enemies/bosses/middle/Lich/EnemySpineMiddleBossLich.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "masterdata/tables/EnemyTables.h"

bool EnemySpineMiddleBossLich::Setup(const SetupParam& param) {
    if (!EnemySpineMiddleBossObject::Setup(param)) return false;
    GenerateAuraEffect();
    // The callback receives the base type, so the cast relies on being invoked with the boss that
    // installed it.
    OnDeadAction = [](EnemySpineMiddleBossObject& boss) {
        static_cast<EnemySpineMiddleBossLich&>(boss).DestroyAuraEffect();
    };
    return true;
}

void EnemySpineMiddleBossLich::Release() {
    // If a death has already removed the aura, the reference is null and nothing is destroyed
    // twice.
    DestroyAuraEffect();
    EnemySpineMiddleBossObject::Release();
}

void EnemySpineMiddleBossLich::GenerateAuraEffect() {
    const float scale = EnemyData() ? EnemyData()->Scale() : 1.0f;
    auraEffectObject = EnemyLending::LendAt(IngameManagerDefs::LoadedObjects::EnemyLichAuraEffect, {},
                                            engine::Vector3(scale, scale, scale));
    if (auraEffectObject.Get()) FollowAuraAsync(CancelByReleaseOrDestroy()).Forget();
}

void EnemySpineMiddleBossLich::DestroyAuraEffect() {
    if (engine::GameObject* aura = auraEffectObject.Get()) engine::Destroy(aura);
    auraEffectObject = nullptr;
}

engine::Task<void> EnemySpineMiddleBossLich::FollowAuraAsync(engine::CancellationToken cancellation) {
    while (engine::GameObject* aura = auraEffectObject.Get()) {
        aura->transform()->SetPosition(GetCenterPosition());
        const engine::WaitResult next =
            co_await engine::Yield(engine::PlayerLoopTiming::PostLateUpdate, cancellation).OrCanceled();
        if (next == engine::WaitResult::Canceled) co_return;
        // Holding here during a pause keeps the loop from moving the aura; the loop condition then
        // reads the reference again, since either wait may have seen it cleared.
        const engine::WaitResult resumed =
            co_await engine::WaitWhile([this] { return IsPause(); }, engine::PlayerLoopTiming::Update,
                                       cancellation)
                .OrCanceled();
        if (resumed == engine::WaitResult::Canceled) co_return;
    }
}
