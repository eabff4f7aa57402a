/*
 * Tilts an enemy, pulls it toward a centre for a set time and turns it back. StartProcess saves
 * the row's values and the present rotation. ProgressAsync tilts first, then checks how many
 * enemies the bite holds, and either finishes at once or runs the shared pull beside its wait.
 * Both endings go through FinishProcess, which restores the rotation.
 */
#include "ingame/enemies/core/reactions/EnemyBittenStateProcesser.h"

#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyDamageReactionFactory::Made EnemyBittenStateProcesser::Make(
    EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
    const EnemyDamageReactionFactory::StartArgs& args) {
    if (!args.damageTypeRow) return {};
    auto processer = std::make_shared<EnemyBittenStateProcesser>(enemy, causedDamgeType);
    const KorvoMasterData::MasterEnemyDamageType* row = args.damageTypeRow;
    const int instanceId = args.instanceId;
    const engine::Vector3 centre = args.attractCenterPosition;
    // The row is captured by address and must stay valid until the starter has run.
    return {processer, [processer, row, instanceId, centre](EnemyDamageReactionFactory::Callbacks callbacks) {
                processer->StartProcess(instanceId, *row, centre, std::move(callbacks.onFinish));
            }};
}

std::optional<std::string> EnemyBittenStateProcesser::CheckRow(
    const KorvoMasterData::MasterEnemyDamageType& row) {
    return MissingColonEntry(row, {"the pull power", "the stop distance"});
}

EnemyBittenStateProcesser::ExtraParam EnemyBittenStateProcesser::CreateExtraParam(
    const KorvoMasterData::MasterEnemyDamageType& row) {
    ExtraParam param;
    if (const auto& parser = row.VersatileParser()) {
        // The indexes must keep the order of the names in CheckRow, or its message would point at
        // the wrong entry.
        param.AttractPower = parser->RateOrZero(0);
        param.LimitDistance = parser->RateOrZero(1);
    }
    return param;
}

void EnemyBittenStateProcesser::StartProcess(int attackInstanceUid,
                                             const KorvoMasterData::MasterEnemyDamageType& damageTypeParam,
                                             engine::Vector3 centre, std::function<void()> onFinishProcess) {
    // A second start must not get through: it would save the tilted angle as the original one.
    if (IsActive()) return;
    attractCenterPosition = centre;
    bittenDurationFrame = damageTypeParam.VersatileRate1() * 60.0f;
    // Always to the row's side: the other side would need a draw of exactly 1 from [0, 1].
    enemyAngle = static_cast<float>(damageTypeParam.Versatile2());
    limitationCount = damageTypeParam.Versatile3();
    const ExtraParam extra = CreateExtraParam(damageTypeParam);
    attractPower = extra.AttractPower;
    limitDistance = extra.LimitDistance;
    // Read before ProgressAsync tilts the enemy, since FinishProcess turns back to this value.
    originalAngle = EnemyRotationZ();
    EnemyDamageActionProcesserBase::StartProcess(attackInstanceUid, 0.0f, std::move(onFinishProcess));
}

engine::Task<void> EnemyBittenStateProcesser::ProgressAsync(engine::CancellationToken cancellation) {
    using Kind = EnemyInhaleStateManager::InhaleKind;
    // Done before the count check, so a refused enemy is tilted too and turned back without a wait
    // between.
    RotateEnemyZ(enemyAngle);
    // Up to the limit and one more are taken.
    if (limitationCount > 0 && InhaledEnemyCount(Kind::Bitten) > limitationCount) {
        FinishProcess();
        co_return;
    }
    // Registered after the check, so the count leaves this enemy out: with a limit of 3, counts 0
    // to 3 pass and 4 is refused.
    RegisterInhaleState(Kind::Bitten);
    StartAttract(cancellation);
    EnemyObject* enemy = Enemy();
    if (!enemy) co_return;
    co_await enemy->DelayFrameByEnemyDeltaTime(bittenDurationFrame, 0.0f, cancellation);
    FinishProcess();
}

void EnemyBittenStateProcesser::FinishProcess() {
    // Turned back before the base finish, while originalAngle still holds its value; ResetProcess
    // zeroes it.
    RotateEnemyZ(originalAngle);
    EnemyDamageActionProcesserBase::FinishProcess();
}

void EnemyBittenStateProcesser::ResetProcess() {
    originalAngle = enemyAngle = bittenDurationFrame = 0.0f;
    limitationCount = 0;
    EnemyAttractProcesserBase::ResetProcess();
}
