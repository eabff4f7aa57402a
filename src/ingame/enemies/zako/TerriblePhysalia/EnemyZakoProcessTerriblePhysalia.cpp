/*
 * Runs two independent coroutines, one that keeps moving towards the player and one that switches
 * a damage field on and off, so the monster drifts on while it shocks. They share no state, but
 * the shock loop and Exit share the reference to the current field. It is set when a field is lent
 * and cleared when its life is over or the process exits, whichever comes first.
 */
#include "ingame/enemies/zako/TerriblePhysalia/EnemyZakoProcessTerriblePhysalia.h"

#include <limits>

#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessTerriblePhysalia::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackTerriblePhysalia;
    // The life must be at least 1, since the shock loop waits it out before cooling down.
    needs.attackFields = {{"life_time", &Attack::life_time, 1, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    needs.lentKinds = {{Loaded::EnemyAttackTerriblePhysalia, 4}};
    return needs;
}

void EnemyZakoProcessTerriblePhysalia::Enter() {
    if (IsFirstEntry()) {
        electricShockAtttackData = GetEnemyAttackMaster();
        // The cool time is calculated once and reused between all later shocks.
        if (electricShockAtttackData) coolTime = CalcCoolTimeByEnemyAttack(*electricShockAtttackData);
    }
    // Without an attack row neither loop starts, so the monster does not move either.
    if (!electricShockAtttackData) return;
    StartLoop(&EnemyZakoProcessTerriblePhysalia::ChasePlayerLoopAsync);
    StartLoop(&EnemyZakoProcessTerriblePhysalia::ElectricShockAttackAsync);
}

void EnemyZakoProcessTerriblePhysalia::Exit() {
    // A field already back in its pool (its life over) is not this monster's any more.
    if (EnemyAttackSimpleBulletBaseObject* shock = lastElectricShock.Get(); shock && !shock->IsReleased())
        shock->EraseBullet();
    // A shock wait cut short by the exit does not reach its own reset, so the reference is cleared
    // here as well.
    lastElectricShock = {};
    EnemyZakoProcessBase::Exit();
}

EnemyAttackSimpleBulletBaseObject* EnemyZakoProcessTerriblePhysalia::LastElectricShock() const {
    return lastElectricShock.Get();
}

engine::Task<void> EnemyZakoProcessTerriblePhysalia::ChasePlayerLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // The limit is compared with a squared distance, so the monster stops stepping at about
        // 0.32 units from the player, not at 0.1.
        if (found.diff.sqrMagnitude() > SqrtMinimumDistance) {
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
            WalkToPlayer(found.player, found.diff);
        }
        // Stands outside the test so that a monster close to its target also yields; otherwise the
        // loop could spin without giving up control.
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessTerriblePhysalia::ElectricShockAttackAsync(
    engine::CancellationToken token) {
    for (;;) {
        // The result is not used: the wait only holds the shock back until there is a player.
        co_await FindPlayerAndDiffAsync(token);
        if (Context->CanAttack()) co_await WaitForAttackEndAsync(token);
        // The cool time starts after the field's life, not with it: a life of 120 frames and a
        // cool time of 60 give a shock every 180 frames.
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessTerriblePhysalia::WaitForAttackEndAsync(engine::CancellationToken token) {
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::TerriblePhysaliaElectricShock);
    lastElectricShock = GenerateElectricShock();
    // The wait is the same when no field could be lent, so the rhythm does not change.
    co_await Context->DelayFrameByEnemyDeltaTime(electricShockAtttackData->LifeFrame(), 0.0f, token);
    // From here on the field may be back in its pool and lent to another monster, so Exit must no
    // longer reach it.
    lastElectricShock = {};
}

EnemyAttackSimpleBulletBaseObject* EnemyZakoProcessTerriblePhysalia::GenerateElectricShock() {
    auto* shock = LendAttack<EnemyAttackSimpleBulletBaseObject>(
        AssetOr(*electricShockAtttackData, Loaded::EnemyAttackTerriblePhysalia),
        Context->GetCenterPosition());
    if (!shock) return nullptr;
    shock->Setup(0.0f, Context, *electricShockAtttackData, true, {}, {});
    // The parent link carries the field along while the chase loop goes on moving the monster.
    shock->transform()->SetParent(Context->transform(), true);
    return shock;
}
