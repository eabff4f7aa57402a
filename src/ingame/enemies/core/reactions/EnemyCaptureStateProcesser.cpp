/*
 * Floats an enemy on a bobbing lift, then lowers it to where it was caught. ProgressAsync runs a
 * hold loop until waterBarrierTimer runs out, then a sink loop that carries on from the lift kept
 * in shadowOffset. Each lift is placed from originalPosition, so other motion is overwritten, not
 * added to.
 */
#include "ingame/enemies/core/reactions/EnemyCaptureStateProcesser.h"

#include "engine/math/Mathf.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyDamageReactionFactory::Made EnemyCaptureStateProcesser::Make(
    EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
    const EnemyDamageReactionFactory::StartArgs& args) {
    if (!args.damageTypeRow) return {};
    auto processer = std::make_shared<EnemyCaptureStateProcesser>(enemy, causedDamgeType);
    const KorvoMasterData::MasterEnemyDamageType* row = args.damageTypeRow;
    const int instanceId = args.instanceId;
    // The row is held by address only and must outlive the starter.
    return {processer, [processer, row, instanceId](EnemyDamageReactionFactory::Callbacks callbacks) {
                processer->StartProcess(instanceId, *row, std::move(callbacks.onFinish));
            }};
}

void EnemyCaptureStateProcesser::StartProcess(int attackInstanceUid,
                                              const KorvoMasterData::MasterEnemyDamageType& param,
                                              std::function<void()> onFinishProcess) {
    if (IsActive()) return;
    limitCount = param.Versatile1();
    floatingHeight = param.VersatileRate2();
    waterBarrierTimer = 0.0f;
    shadowOffset = 0.0f;
    EnemyDamageActionProcesserBase::StartProcess(attackInstanceUid, 0.0f, std::move(onFinishProcess));
}

void EnemyCaptureStateProcesser::ExtendRemainingTime() {
    // Refills the timer and does not add to it, so repeated hits never hold longer than 60 frames
    // past the last one.
    if (IsActive()) waterBarrierTimer = FixedWaterBarrierFrame;
}

void EnemyCaptureStateProcesser::Lift(float lift) {
    shadowOffset = lift;
    PutEnemyAt(originalPosition + engine::Vector3(0.0f, lift, 0.0f));
    if (EnemyObject* enemy = Enemy()) enemy->SetShadowOffsetY(lift);
}

engine::Task<void> EnemyCaptureStateProcesser::ProgressAsync(engine::CancellationToken cancellation) {
    using Kind = EnemyInhaleStateManager::InhaleKind;
    // Counted before registering: with a limit of 3, counts 0 to 2 float. A full barrier skips the
    // hold with shadowOffset at 0, so the sink loop ends on its first pass.
    const bool full = limitCount > 0 && InhaledEnemyCount(Kind::WaterBarrier) >= limitCount;
    if (!full) {
        RegisterInhaleState(Kind::WaterBarrier);
        // The bob starts at the bottom (270 degrees) and bobs by 2.5 degrees a frame of enemy clock.
        float theta = 270.0f;
        waterBarrierTimer = FixedWaterBarrierFrame;
        for (;;) {
            co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
            theta += 2.5f * GetEnemyDT();
            // The sine plus 1 runs from 0 to 2, so the lift is 0 at 270 degrees, floatingHeight at
            // 360 and twice that at 450. A full bob takes 360 / 2.5 = 144 enemy frames.
            Lift((engine::Mathf::Sin(theta * engine::Mathf::Deg2Rad) + 1.0f) * floatingHeight);
            // The hold runs on the action clock, so a change in the enemy clock alters the bob but
            // not this countdown.
            waterBarrierTimer -= GetActionDT();
            if (waterBarrierTimer <= 0.0f) {
                waterBarrierTimer = 0.0f;
                break;
            }
        }
    }
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
        // A lift of 1 sinks in about 20 enemy frames.
        const float lift = shadowOffset - 0.05f * GetEnemyDT();
        // A lift of 0 or below is not applied; FinishProcess sets the exact spot.
        if (lift <= 0.0f) break;
        Lift(lift);
    }
    FinishProcess();
}

void EnemyCaptureStateProcesser::FinishProcess() {
    // Done before the base finish, while the reaction's originalPosition is still at hand.
    PutEnemyAt(originalPosition);
    if (EnemyObject* enemy = Enemy()) enemy->SetShadowOffsetY(0.0f);
    EnemyDamageActionProcesserBase::FinishProcess();
}

void EnemyCaptureStateProcesser::ResetProcess() {
    limitCount = 0;
    floatingHeight = waterBarrierTimer = shadowOffset = 0.0f;
    EnemyDamageActionProcesserBase::ResetProcess();
}
