/*
 * Runs a fixed number of eruptions on one lent eruption object, then sends the boss to its dead
 * state. Enter creates the object first, because its destroy token is linked with the process's
 * token to stop the tasks. One task then plays the warning, eruption and cool-down rounds, while
 * another keeps the object on the boss; both reach it through eruptionAttack. Exit clears that
 * reference, so the tasks look it up anew before each use.
 */
#include "ingame/enemies/bosses/attacks/GeyserEruption/EnemyAttackProcessGeyserEruption.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kGeyserEruptionTag = "[EnemyAttackProcessGeyserEruption] ";
}

void EnemyAttackProcessGeyserEruption::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    masterEnemyAttack = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    // Without a row no object is lent and no task starts.
    if (!masterEnemyAttack) return;
    EnemyAttackGeyserEruption* eruption = GenerateEruptionAttack(*boss, masterEnemyAttack->VersatileRate1());
    std::vector<engine::CancellationToken> tokens = {EnemyAttackProcessCancellationToken()};
    // If no object could be lent, the tasks run on the process's token alone and the rounds pass
    // without an eruption.
    if (eruption) tokens.push_back(eruption->GetCancellationTokenOnDestroy());
    // Kept in a member so that the linked source lives on after Enter returns, as long as the
    // tasks use its token.
    cancellationTokenSource.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource(tokens));
    const engine::CancellationToken token = cancellationTokenSource->Token();
    auto self = SharedThis<EnemyAttackProcessGeyserEruption>();
    AttackMainAsync(*boss, self, token).Forget();
    SyncPositionAsync(*boss, self, token).Forget();
    boss->PlayMotionOneShotAsync(IdleMotionName, token).Forget();
}

void EnemyAttackProcessGeyserEruption::Exit() {
    // Done before the base class's Exit, while the reference is still held; it may be empty if the
    // object was destroyed earlier.
    if (EnemyAttackGeyserEruption* eruption = eruptionAttack.Get()) eruption->Disappear();
    eruptionAttack = nullptr;
    EnemyAttackProcessSpineBossBase::Exit();
}

EnemyAttackGeyserEruption* EnemyAttackProcessGeyserEruption::GenerateEruptionAttack(
    EnemySpineMiddleBossObject& boss, float eruptionHeight) {
    const IngameManagerDefs::LoadedObjects kind =
        masterEnemyAttack->AttackAssetId() != IngameManagerDefs::LoadedObjects::None
            ? masterEnemyAttack->AttackAssetId()
            : IngameManagerDefs::LoadedObjects::EnemyAttackGeyserEruption;
    auto* eruption = LendBossAttackObject<EnemyAttackGeyserEruption>(
        kind, boss.GetCenterPosition() + engine::Vector3(0.0f, EruptionOffset, 0.0f),
        engine::Quaternion::identity, kGeyserEruptionTag, masterEnemyAttack->id);
    if (!eruption) return nullptr;
    // The object gets the boss's vertical scale and the height as separate values.
    eruption->Setup(&boss, *masterEnemyAttack, boss.transform()->localScale().y, eruptionHeight);
    eruptionAttack = eruption;
    return eruption;
}

engine::Task<void> EnemyAttackProcessGeyserEruption::AttackMainAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessGeyserEruption> self,
    engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    // With a Num of 0 the loop is skipped and the boss goes straight to its dead state.
    for (int i = 0; i < row.Num(); ++i) {
        co_await boss.YieldPausable(cancellation);
        if (EnemyAttackGeyserEruption* eruption = self->eruptionAttack.Get()) eruption->PlayEruptionSign();
        co_await boss.PlayMotionOneShotAsync(StartSignMotionName, cancellation);
        // Not awaited: the warning's second part lasts SignFrame frames, however long the motion
        // itself is.
        boss.PlayMotionOneShotAsync(SignMotionName, cancellation).Forget();
        co_await boss.DelayFrameByEnemyDeltaTime(row.SignFrame(), 0.0f, cancellation);
        if (EnemyAttackGeyserEruption* eruption = self->eruptionAttack.Get()) eruption->StartEruption();
        // Counted even when the eruption object is gone, so this is the number of rounds that
        // reached the eruption.
        ++self->eruptions;
        co_await boss.DelaySecondByEnemyDeltaTime(row.LifeSec(), 0.0f, cancellation);
        if (EnemyAttackGeyserEruption* eruption = self->eruptionAttack.Get())
            co_await eruption->StopEruptionAsync(cancellation);
        boss.PlayMotionOneShotAsync(IdleMotionName, cancellation).Forget();
        co_await boss.WaitCoolingTimeAsync(row, cancellation);
    }
    boss.ForceChangeDeadStateOnQuestClear();
}

engine::Task<void> EnemyAttackProcessGeyserEruption::SyncPositionAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessGeyserEruption> self,
    engine::CancellationToken cancellation) {
    for (;;) {
        // Runs before the first wait and then once per Update, with the same offset as at
        // creation, so the eruption stays above a boss that moves.
        if (EnemyAttackGeyserEruption* eruption = self->eruptionAttack.Get())
            eruption->transform()->SetPosition(boss.GetCenterPosition() +
                                               engine::Vector3(0.0f, EruptionOffset, 0.0f));
        boss.SyncPosition();
        // The cancellation is taken as a result here, so the endless loop ends with a plain
        // return.
        const engine::WaitResult waited =
            co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
    }
}
