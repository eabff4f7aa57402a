/*
 * Runs a charging enemy as a cycle of approach, wind-up, dash, slowdown and cool-down walk, each
 * its own coroutine awaited in turn by ActionAsync. The wind-up hands the later stages their
 * direction in dashVec and their speed factor in dashRate, which the slowdown then wears away. One
 * dust effect is shared by successive charges through effectObject and is destroyed on exit. Times
 * are held in frames and counted with the enemy delta time, while the stages step on the fixed
 * update.
 */
#include "ingame/enemies/zako/WildBoar/EnemyZakoProcessWildBoar.h"

#include <algorithm>
#include <limits>

#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessWildBoar::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"speed", &Attack::speed, 1, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax}};
    // Entry 0 is the slowdown per frame and entry 1 the cool-down walk, read at the same positions
    // in Enter.
    needs.colonEntries = {{EnemyZakoColonEntry::Row::Attack, 0, 0, kMax},
                          {EnemyZakoColonEntry::Row::Attack, 1, 0, kMax}};
    return needs;
}

void EnemyZakoProcessWildBoar::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            const KorvoMasterData::MasterEnemyAttack& row = *enemyAttackMaster;
            // Despite its name this is the square of the distance, to be compared with
            // sqrMagnitude: a distance of 4 is stored as 16.
            dashRange = row.AttackDistance() * row.AttackDistance();
            enemyScale = GetEnemyMaster().Scale();
            saveTime = row.VersatileRate1() * 60.0f;
            dashTime = row.VersatileRate2() * 60.0f;
            stopTime = row.VersatileRate3() * 60.0f;
            dashSpeedRate = row.Speed();
            // Without the parsed string both values stay 0: the stop phase then keeps full dash
            // speed until its time is up, and the cool-down walk ends at once.
            if (const auto& parser = row.VersatileParser()) {
                stopReduce = parser->GetFloatRate(0);
                attackCoolTime = parser->GetFloatRate(1) * 60.0f;
            }
        }
    }
    StartLoop(&EnemyZakoProcessWildBoar::ActionAsync);
}

void EnemyZakoProcessWildBoar::Exit() {
    // The base exit comes first, then the dust goes. Clearing the reference makes the next charge
    // borrow a new effect.
    EnemyZakoProcessBase::Exit();
    if (EnemyBoarDashEffect* dust = effectObject.Get()) engine::Destroy(dust->gameObject());
    effectObject = nullptr;
}

void EnemyZakoProcessWildBoar::OnStartBlownUp() {
    ChangeAnimation(BoarMotion::Walk);
}

float EnemyZakoProcessWildBoar::DashSpeed() const {
    const float spawnerRate = Context->MoveSpeedRateBySpawner();
    // A spawner rate of 0 stops the walk and the dash alike.
    return spawnerRate > 0.0f ? Context->MoveSpeed * dashRate / spawnerRate : 0.0f;
}

engine::Task<void> EnemyZakoProcessWildBoar::ActionAsync(engine::CancellationToken token) {
    // The validator refuses a boar without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        co_await MoveAsync(token);
        // A failed wind-up goes back to the approach and tries again; a completed one is the sole
        // way on to the dash.
        for (;;) {
            const bool saved = co_await SaveAsync(token);
            if (saved) break;
            co_await MoveAsync(token);
        }
        co_await DashAsync(token);
        co_await StopAsync(token);
        co_await CoolTimeAndMoveAsync(token);
    }
}

engine::Task<void> EnemyZakoProcessWildBoar::MoveAsync(engine::CancellationToken token) {
    ChangeAnimation(BoarMotion::Walk);
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // The step comes before the range test, so the boar is told to walk at least once per
        // approach, even when it is already close enough.
        WalkToPlayer(found.player, found.diff);
        if (found.diff.sqrMagnitude() < dashRange && Context->CanAttack()) co_return;
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<bool> EnemyZakoProcessWildBoar::SaveAsync(engine::CancellationToken token) {
    ChangeAnimation(BoarMotion::Save);
    // This first sighting gives the dash a direction even when saveTime is 0 and the loop below
    // does not run.
    PlayerAndDiff kept = co_await FindPlayerAndDiffAsync(token);
    float timer = 0.0f;
    while (timer < saveTime) {
        timer += Context->GetEnemyDT();
        if (!CanMove()) co_return false;
        kept = co_await FindPlayerAndDiffAsync(token);
        // Losing the target fails the wind-up before its offset can be used for turning or for the
        // dash.
        if (!kept.player || kept.player->IsDead()) co_return false;
        Context->UpdateFlipByDirection(kept.diff);
        if (token.IsCancellationRequested()) co_return false;
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
    const float length = kept.diff.magnitude();
    // Reduced to unit length so that distance does not affect the dash speed: an offset of (3, 4)
    // becomes (0.6, 0.8). An offset of almost no length is not divided.
    dashVec = length > 1e-5f ? kept.diff / length : engine::Vector3();
    // Set afresh for each charge, because StopAsync lowers it.
    dashRate = dashSpeedRate;
    RaiseDust();
    co_return true;
}

void EnemyZakoProcessWildBoar::RaiseDust() {
    EnemyBoarDashEffect* dust = effectObject.Get();
    if (!dust) {
        dust = LendAttack<EnemyBoarDashEffect>(IngameManagerDefs::LoadedObjects::EnemyBoarDashEffect,
                                               Context->GetCenterPosition());
        if (!dust) return;
        // Scaled only when newly borrowed; multiplying again on reuse would make the dust grow
        // with every charge.
        dust->transform()->SetLocalScale(dust->transform()->localScale() * enemyScale);
        effectObject = dust;
    } else {
        dust->PlayEffect();
    }
    dust->transform()->SetPosition(Context->GetCenterPosition());
    dust->Direction(*Context);
}

engine::Task<void> EnemyZakoProcessWildBoar::DashAsync(engine::CancellationToken token) {
    ChangeAnimation(BoarMotion::Dash);
    float timer = dashTime;
    bool dustStopped = false;
    while (timer > 0.0f) {
        // Looked up again on each step, since the effect may have gone while the coroutine was
        // suspended. A missing effect does not stop the dash.
        EnemyBoarDashEffect* dust = effectObject.Get();
        if (dust) dust->transform()->SetPosition(Context->GetCenterPosition());
        timer = std::max(timer - Context->GetEnemyDT(), 0.0f);
        // An interrupted dash stops its dust at once. ActionAsync still goes on to StopAsync,
        // which makes the same test before it moves.
        if (!CanMove()) {
            if (dust) dust->StopEffect();
            co_return;
        }
        Context->Move(DashSpeed(), dashVec, true);
        // The flag limits this to one stop per dash. A 60-frame dash stops its dust once fewer
        // than 30 frames are left, and one of 20 frames does so on its first step.
        if (timer < DustStopFrame && !dustStopped) {
            if (dust) dust->StopEffect();
            dustStopped = true;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessWildBoar::StopAsync(engine::CancellationToken token) {
    ChangeAnimation(BoarMotion::Stop);
    float timer = 0.0f;
    while (timer < stopTime) {
        const float dt = Context->GetEnemyDT();
        timer += dt;
        // From a rate of 3 with a reduction of 0.1, one frame per step, the boar comes to rest
        // after about 30 frames. The floor of 0 keeps it from sliding backwards along dashVec.
        dashRate = std::max(dashRate - stopReduce * dt, 0.0f);
        if (!CanMove()) co_return;
        Context->Move(DashSpeed(), dashVec, true);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessWildBoar::CoolTimeAndMoveAsync(engine::CancellationToken token) {
    ChangeAnimation(BoarMotion::Walk);
    float timer = 0.0f;
    // Neither range nor CanAttack is tested here, so a target standing close cannot cut the
    // cool-down short.
    while (timer < attackCoolTime) {
        timer += Context->GetEnemyDT();
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        WalkToPlayer(found.player, found.diff);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

void EnemyZakoProcessWildBoar::ChangeAnimation(BoarMotion next) {
    motion = next;
    // Indexed by the value of BoarMotion, so the order must stay Walk, Save, Dash, Stop, and a new
    // motion needs its own entry.
    static const int hashes[] = {SpriteAnimation::hashToWalk, SpriteAnimation::hashToSave,
                                 SpriteAnimation::hashToDash, SpriteAnimation::hashToStop};
    Context->SetSpriteAnimTrigger(hashes[static_cast<int>(next)], 1.0f, false);
}
