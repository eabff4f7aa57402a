/*
 * Tilts a monster and shakes it along the hit angle until a countdown on the action clock runs
 * out. Make binds the row and the angle into a starter that is called later with the callbacks;
 * StartProcess fills the fields before the base start, and ProgressAsync reads them pass by pass.
 * FinishProcess puts back the position and the Z rotation, so the saved angle has to last until
 * then.
 */
#include "ingame/enemies/core/reactions/EnemyFearStateProcesser.h"

#include "engine/math/Random.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyDamageReactionFactory::Made EnemyFearStateProcesser::Make(
    EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
    const EnemyDamageReactionFactory::StartArgs& args) {
    if (!args.damageTypeRow) return {};
    auto processer = std::make_shared<EnemyFearStateProcesser>(enemy, causedDamgeType);
    const KorvoMasterData::MasterEnemyDamageType* row = args.damageTypeRow;
    const float angle = args.damageHitAngle;
    // The starter shares ownership of the processer but keeps the row as a bare pointer, so the
    // row must outlive it.
    return {processer, [processer, row, angle](EnemyDamageReactionFactory::Callbacks callbacks) {
                processer->StartProcess(*row, angle, std::move(callbacks.onFinish));
            }};
}

engine::Vector3 EnemyFearStateProcesser::CalcShakeDirection(float damageHitAngle) {
    return MathMisc::AngleToDirection(damageHitAngle);
}

void EnemyFearStateProcesser::StartProcess(const KorvoMasterData::MasterEnemyDamageType& param, float angle,
                                           std::function<void()> onFinishProcess) {
    if (IsActive()) return;
    // Seconds to frames: a rate of 1.5 trembles for 90.
    shakeDuration = param.VersatileRate1() * 60.0f;
    enemyAngle = static_cast<float>(param.Versatile2());
    shakeMagnitude = param.VersatileRate3();
    // Read before the tilt below, or FinishProcess would restore the tilted angle.
    originalAngle = EnemyRotationZ();
    RotateEnemyZ(enemyAngle);
    EnemyDamageActionProcesserBase::StartProcess(0, angle, std::move(onFinishProcess));
}

engine::Task<void> EnemyFearStateProcesser::ProgressAsync(engine::CancellationToken cancellation) {
    const engine::Vector3 direction = CalcShakeDirection(damageHitAngle);
    float timer = shakeDuration;
    do {
        co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
        timer -= GetActionDT();
        // -1 or 0: the upper bound is excluded.
        const int step = engine::Random::Range(-1, 1);
        // Measured from originalPosition, not from the current spot, so the steps never add up to
        // a drift.
        PutEnemyAt(originalPosition + direction * (shakeMagnitude * static_cast<float>(step)));
    } while (timer > 0.0f);
    FinishProcess();
}

void EnemyFearStateProcesser::FinishProcess() {
    PutEnemyAt(originalPosition);
    RotateEnemyZ(originalAngle);
    EnemyDamageActionProcesserBase::FinishProcess();
}

void EnemyFearStateProcesser::ResetProcess() {
    originalAngle = enemyAngle = shakeDuration = shakeMagnitude = 0.0f;
    EnemyDamageActionProcesserBase::ResetProcess();
}
