/*
 * Lifts a monster along half a sine wave, waits, and puts it back where it started. StartProcess
 * copies the row's times and height into fields ahead of the base start, and ProgressAsync uses
 * them on the action clock. The shadow offset is given the same lift on each pass, and
 * FinishProcess clears it together with the height.
 */
#include "ingame/enemies/core/reactions/EnemyPushUpStateProcesser.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyDamageReactionFactory::Made EnemyPushUpStateProcesser::Make(
    EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
    const EnemyDamageReactionFactory::StartArgs& args) {
    if (!args.damageTypeRow) return {};
    auto processer = std::make_shared<EnemyPushUpStateProcesser>(enemy, causedDamgeType);
    const KorvoMasterData::MasterEnemyDamageType* row = args.damageTypeRow;
    const int instanceId = args.instanceId;
    return {processer, [processer, row, instanceId](EnemyDamageReactionFactory::Callbacks callbacks) {
                processer->StartProcess(instanceId, *row, std::move(callbacks.onFinish));
            }};
}

void EnemyPushUpStateProcesser::StartProcess(int attackInstanceUid,
                                             const KorvoMasterData::MasterEnemyDamageType& damageTypeParam,
                                             std::function<void()> onFinishProcess) {
    // A start during a running push-up is ignored: the fields and the finish callback of the
    // running one stay as they are.
    if (IsActive()) return;
    pushUpFrame = damageTypeParam.VersatileRate1() * 60.0f;
    pushUpHeight = damageTypeParam.VersatileRate2();
    // Frames as stored: no x 60 as for the rise.
    finishWaitFrame = damageTypeParam.VersatileRate3();
    EnemyDamageActionProcesserBase::StartProcess(attackInstanceUid, 0.0f, std::move(onFinishProcess));
}

engine::Task<void> EnemyPushUpStateProcesser::ProgressAsync(engine::CancellationToken cancellation) {
    const engine::Vector3 start = originalPosition;
    engine::Vector3 last = start;
    float t = 0.0f;
    for (;;) {
        co_await YieldPausable(engine::PlayerLoopTiming::Update, cancellation);
        const float dt = GetActionDT();
        // A rise of no length ends after its first pass.
        const float u = pushUpFrame > 0.0f ? t / pushUpFrame : 1.0f;
        // Past the end the sine turns negative (u = 1.1 gives about -0.31), so the clamp keeps a
        // long last frame from pushing the monster below its start.
        const float lift = std::max(0.0f, engine::Mathf::Sin(engine::Mathf::PI * u) * pushUpHeight);
        const engine::Vector3 point = start + engine::Vector3(0.0f, lift, 0.0f);
        // Adds just the change since the last pass, so a shift made by other code during the rise
        // is kept until FinishProcess restores originalPosition.
        PutEnemyAt(EnemyPosition() + (point - last));
        last = point;
        if (EnemyObject* enemy = Enemy()) enemy->SetShadowOffsetY(lift);
        // Advanced after use, so the first pass has no lift: with 30 frames and dt 1 the peak
        // comes at t = 15 and the loop ends at t = 30.
        t += dt;
        if (u >= 1.0f) break;
    }
    if (finishWaitFrame > 0.0f) co_await DelayFrameByActionDeltaTime(finishWaitFrame, cancellation);
    FinishProcess();
}

void EnemyPushUpStateProcesser::FinishProcess() {
    PutEnemyAt(originalPosition);
    if (EnemyObject* enemy = Enemy()) enemy->SetShadowOffsetY(0.0f);
    EnemyDamageActionProcesserBase::FinishProcess();
}

void EnemyPushUpStateProcesser::ResetProcess() {
    pushUpFrame = pushUpHeight = finishWaitFrame = 0.0f;
    EnemyDamageActionProcesserBase::ResetProcess();
}
