/*
 * Runs two coroutines side by side that work together through attackFlg and moveSpeed. MoveAsync
 * chases the target and, once in range, raises the flag and changes the speed; ActionAsync polls
 * the flag, then plays the attack, waits for the alarm, explodes and removes the ant. The chase
 * does not stop at the flag, so the ant goes on after its target during the countdown and blows up
 * wherever it has got to.
 */
#include "ingame/enemies/zako/KillerAnt/EnemyZakoProcessKillerAnt.h"

#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackKillerAnt.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessKillerAnt::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyAttackKillerAntExplosion;
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"speed", &Attack::speed, 0, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax}};
    // The bomb alarm is not listed, as GenerateBombAlarmAsync instantiates it through the manager
    // and does not lend it.
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackKillerAntExplosion, 8}};
    return needs;
}

void EnemyZakoProcessKillerAnt::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            const KorvoMasterData::MasterEnemyAttack& row = *enemyAttackMaster;
            dashSqrLength = row.AttackDistance() * row.AttackDistance();
            // A speed in its own right despite the field's name: MoveAsync puts it in place of
            // moveSpeed and does not multiply by it.
            dashSpeedRate = row.Speed();
            explosionTime = row.VersatileRate1();
            explosionScale = row.Scale();
            attackRate = row.AttackRate();
        }
    }
    // Reset on each entry: after an interrupted countdown, a flag left true would arm the next
    // alarm at once, however far the target is.
    attackFlg = false;
    moveSpeed = Context->MoveSpeed;
    StartLoop(&EnemyZakoProcessKillerAnt::ActionAsync);
}

engine::Task<void> EnemyZakoProcessKillerAnt::ActionAsync(engine::CancellationToken token) {
    // The validator refuses an ant without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    // Must start before the wait below, since MoveAsync is what raises the flag.
    StartTask(MoveAsync(token));
    while (!attackFlg)
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, false);
    co_await GenerateBombAlarmAsync(token);
    // Asked again because the answer may have changed during the countdown; the ant disappears
    // either way.
    if (Context->CanAttack()) GenerateExplosion();
    Context->Disappear();
}

engine::Task<void> EnemyZakoProcessKillerAnt::MoveAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        WalkToPlayer(found.player, found.diff, moveSpeed);
        // The flag lets this happen once per entry, and the dash then holds even if the target
        // gets away. The new speed counts from the next step, as this one has already been walked.
        if (found.diff.sqrMagnitude() < dashSqrLength && !attackFlg && Context->CanAttack()) {
            attackFlg = true;
            moveSpeed = dashSpeedRate;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
    }
}

engine::Task<void> EnemyZakoProcessKillerAnt::GenerateBombAlarmAsync(engine::CancellationToken token) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    auto* alarm = manager ? manager->InstantiateLoadedObject<EnemyAttackKillerAntBombAlarm>(
                                IngameManagerDefs::LoadedObjects::EnemyAttackKillerAntBombAlarm,
                                engine::Vector3::zero, engine::Quaternion::identity, nullptr)
                          : nullptr;
    // Without an alarm there is no countdown, and the caller goes straight on to the explosion.
    if (!alarm) co_return;
    alarm->transform()->SetPosition(Context->GetCenterPosition());
    alarm->transform()->SetLocalScale(alarm->transform()->localScale() * Context->OriginalScale().x);
    // Shared with the alarm, which outlives this wait when a reaction cuts it.
    auto completed = std::make_shared<bool>(false);
    alarm->Setup(Context, explosionTime, [completed] { *completed = true; });
    while (!*completed)
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
}

void EnemyZakoProcessKillerAnt::GenerateExplosion() {
    auto* blast = LendAttack<EnemyAttackKillerAntExplosion>(
        AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyAttackKillerAntExplosion),
        Context->GetCenterPosition());
    if (!blast) return;
    // Replaces the blast's scale, where the alarm's was multiplied.
    blast->transform()->SetLocalScale(engine::Vector3(explosionScale, explosionScale, explosionScale));
    // The cast drops the fraction: a rate of 1.5 on a power of 25 gives 37.
    blast->Setup(Context, static_cast<int>(attackRate * static_cast<float>(Context->AttackPower())),
                 *enemyAttackMaster);
}
