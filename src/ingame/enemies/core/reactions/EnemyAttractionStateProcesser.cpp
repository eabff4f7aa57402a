/*
 * Turns a damage row into a timed pull toward a point. Make packs the processer and its inputs
 * into a starter that is run later with the callbacks. StartProcess copies the settings into
 * fields, and ProgressAsync runs the pull beside a wait of fixed length. Reaching the centre early
 * stops only the movement; the reaction still lasts its full time.
 */
#include "ingame/enemies/core/reactions/EnemyAttractionStateProcesser.h"

#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyDamageReactionFactory::Made EnemyAttractionStateProcesser::Make(
    EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
    const EnemyDamageReactionFactory::StartArgs& args) {
    if (!args.damageTypeRow) return {};
    auto processer = std::make_shared<EnemyAttractionStateProcesser>(enemy, causedDamgeType);
    const KorvoMasterData::MasterEnemyDamageType* row = args.damageTypeRow;
    const int instanceId = args.instanceId;
    const engine::Vector3 centre = args.attractCenterPosition;
    // The starter shares ownership of the processer but holds only the row's address, so the row
    // must outlive it.
    return {processer, [processer, row, instanceId, centre](EnemyDamageReactionFactory::Callbacks callbacks) {
                processer->StartProcess(instanceId, *row, centre, std::move(callbacks.onFinish));
            }};
}

std::optional<std::string> EnemyAttractionStateProcesser::CheckRow(
    const KorvoMasterData::MasterEnemyDamageType& row) {
    return MissingColonEntry(row, {"the stop distance"});
}

EnemyAttractionStateProcesser::ExtraParam EnemyAttractionStateProcesser::CreateExtraParam(
    const KorvoMasterData::MasterEnemyDamageType& row) {
    ExtraParam param;
    // Without a parser the distance stays 0.
    if (const auto& parser = row.VersatileParser()) param.LimitDistance = parser->RateOrZero(0);
    return param;
}

void EnemyAttractionStateProcesser::StartProcess(
    int attackInstanceUid, const KorvoMasterData::MasterEnemyDamageType& damageTypeParam,
    engine::Vector3 centre, std::function<void()> onFinishProcess) {
    // A start while active changes nothing, and the new finish callback is dropped uncalled.
    if (IsActive()) return;
    const EnemyObject* enemy = Enemy();
    if (!enemy) return;
    attractCenterPosition = centre;
    // Elite is tested first, so it wins if both tests hold.
    attractPower = enemy->IsEliteZako() ? damageTypeParam.VersatileRate2()
                   : enemy->IsCommon()  ? damageTypeParam.VersatileRate1()
                                        : 0.0f;
    // Seconds become frames at 60 a second: 1.5 gives 90.
    attractDurationFrame = damageTypeParam.VersatileRate3() * 60.0f;
    limitDistance = CreateExtraParam(damageTypeParam).LimitDistance;
    EnemyDamageActionProcesserBase::StartProcess(attackInstanceUid, 0.0f, std::move(onFinishProcess));
}

engine::Task<void> EnemyAttractionStateProcesser::ProgressAsync(engine::CancellationToken cancellation) {
    // Leaves before registering, so an enemy that is not pulled takes no place in the Attraction
    // count.
    if (attractPower == 0.0f) {
        FinishProcess();
        co_return;
    }
    RegisterInhaleState(EnemyInhaleStateManager::InhaleKind::Attraction);
    StartAttract(cancellation);
    EnemyObject* enemy = Enemy();
    if (!enemy) co_return;
    co_await enemy->DelayFrameByEnemyDeltaTime(attractDurationFrame, 0.0f, cancellation);
    FinishProcess();
}

void EnemyAttractionStateProcesser::ResetProcess() {
    attractDurationFrame = 0.0f;
    EnemyAttractProcesserBase::ResetProcess();
}
