/*
 * Drives one monster's behaviour through entry, fixed steps and exit, and supplies the helpers its
 * subclasses build on. EnterByContext makes a fresh cancellation source before it calls Enter, and
 * loops started there run on that source's token until Exit cancels it or the monster is released.
 * Started loops and tasks hold a shared pointer to the behaviour, so it outlives the monster's own
 * reference while they unwind. Initialize has to run before the manager holder is used, and
 * Context must be set before the movement and waiting helpers are called.
 */
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessBase::EnemyZakoProcessBase() = default;

EnemyZakoProcessBase::~EnemyZakoProcessBase() {
    // Loops and tasks started here own a reference, so none of them is still running at this
    // point; the cancel reaches any other holder of the token when no exit came first.
    if (enemyProcessCancellation) enemyProcessCancellation->Cancel();
}

void EnemyZakoProcessBase::Initialize() {
    IsProcessing = false;
    EnterCount = 0;
    // Emplacing drops the previous holder with whatever it cached, and the zeroed count makes the
    // next entry a first entry again.
    managerHolder.emplace();
}

void EnemyZakoProcessBase::Exit() {
    if (enemyProcessCancellation) enemyProcessCancellation->Cancel();
}

void EnemyZakoProcessBase::EnterByContext() {
    // Both sources must exist before Enter, because StartLoop reads ProcessToken at the call.
    // Replacing them does not cancel the previous entry's token, so ExitByContext has to come
    // first or the old loop would run beside the new one.
    stateCancellation = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken released =
        Context ? Context->CancelByReleaseOrDestroy() : engine::CancellationToken::None();
    enemyProcessCancellation = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({stateCancellation->Token(), released}));
    Enter();
    // Set only after Enter returns, so IsFirstEntry still holds inside the first Enter and
    // IsProcessing is still false there.
    IsProcessing = true;
    ++EnterCount;
}

void EnemyZakoProcessBase::ExitByContext() {
    IsProcessing = false;
    Exit();
}

engine::CancellationToken EnemyZakoProcessBase::ProcessToken() const {
    return enemyProcessCancellation ? enemyProcessCancellation->Token() : engine::CancellationToken::None();
}

bool EnemyZakoProcessBase::CanMove() const {
    return Context && Context->GetPhase() == static_cast<int>(EnemySpriteSmallObject::Phase::ActionProcess);
}

void EnemyZakoProcessBase::WalkToPlayer(const Player* player, engine::Vector3 diff,
                                        std::optional<float> speed) {
    if (!CanMove()) return;
    Context->SetChasingPlayer(player);
    const float length = diff.magnitude();
    // The length test avoids dividing by zero when the monster stands on the player; Move is then
    // still called, with a zero direction.
    const engine::Vector3 direction = length > 1e-5f ? diff / length : engine::Vector3();
    Context->Move(speed ? *speed : Context->MoveSpeed, direction, true);
}

void EnemyZakoProcessBase::WalkAndFace(const Player* player, engine::Vector3 diff) {
    WalkToPlayer(player, diff);
    if (CanMove()) Context->UpdateFlipByDirection(diff);
}

EnemyZakoProcessBase::PlayerAndDiff EnemyZakoProcessBase::ChaseTarget() {
    // Unlike WalkToPlayer this does not test CanMove, so the caller must be in the action phase. A
    // missing target is recorded too, which replaces the player chased before.
    Player* target = Context->GetTargetPlayer();
    Context->SetChasingPlayer(target);
    if (!target) return {};
    const engine::Vector3 diff = target->GetCenterPosition() - Context->GetCenterPosition();
    const float length = diff.magnitude();
    Context->Move(Context->MoveSpeed, length > 1e-5f ? diff / length : engine::Vector3(), true);
    Context->UpdateFlipByDirection(diff);
    return {target, diff};
}

float EnemyZakoProcessBase::CalcCoolTimeByEnemyAttack(const KorvoMasterData::MasterEnemyAttack& row) {
    const int drawn = row.min_cool_time == row.max_cool_time
                          ? row.min_cool_time
                          : engine::Random::Range(row.min_cool_time, row.max_cool_time);
    // The columns count ten-thousandths of a second: a drawn 15000 gives 1.5 x 60 = 90 frames.
    return static_cast<float>(drawn) / 10000.0f * 60.0f;
}

engine::Task<void> EnemyZakoProcessBase::WaitForCoolTimeAsync(float coolTime,
                                                              engine::CancellationToken token) {
    float elapsed = 0.0f;
    for (;;) {
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
        elapsed += Context->GetEnemyDT();
        // The rate is read again at each step, so a buff gained or lost during the wait counts at
        // once: a coolTime of 90 at a rate of 0.5 ends once elapsed reaches 45.
        if (elapsed >= coolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate) co_return;
    }
}

engine::Task<EnemyZakoProcessBase::PlayerAndDiff> EnemyZakoProcessBase::FindPlayerAndDiffAsync(
    engine::CancellationToken token, engine::Vector3 enemyPositionOffset) {
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
        if (Player* player = Context->GetTargetPlayer())
            co_return PlayerAndDiff{
                player, player->GetCenterPosition() - (Context->GetCenterPosition() + enemyPositionOffset)};
    }
}

engine::Task<void> EnemyZakoProcessBase::WalkToPlayerUntilAsync(engine::Task<void> wait, float minSqrDistance,
                                                                engine::CancellationToken token) {
    // Each round holds two fixed-step waits, one inside FindPlayerAndDiffAsync and the pausable
    // one below. The limit is a squared distance, so 4 stops the walk at 2 units or nearer.
    while (!wait.IsCompleted()) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        if (found.diff.sqrMagnitude() > minSqrDistance) WalkToPlayer(found.player, found.diff);
        co_await Context->YieldPausable(engine::PlayerLoopTiming::FixedUpdate, token);
    }
    // Awaiting the finished task hands its exception or cancellation on to the caller.
    co_await std::move(wait);
}

engine::Task<void> EnemyZakoProcessBase::LookAtTargetLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        Context->UpdateFlipByDirection(found.diff);
        co_await engine::NextFrame(token);
    }
}

const KorvoMasterData::MasterEnemy& EnemyZakoProcessBase::GetEnemyMaster() const {
    return *Context->EnemyData();
}

const KorvoMasterData::MasterEnemyAttack* EnemyZakoProcessBase::GetEnemyAttackMaster() const {
    // Gives none before Initialize has made the holder or while no monster is set, so callers must
    // test the result.
    const EnemyManager* enemies = managerHolder ? managerHolder->Get<EnemyManager>() : nullptr;
    const KorvoMasterData::MasterEnemy* row = Context ? Context->EnemyData() : nullptr;
    return enemies && row
               ? enemies->GetEnemyAttackDictionaryByZakoAIKind(row->ZakoAIKind(), row->zako_action_id)
               : nullptr;
}

IngameManagerDefs::LoadedObjects EnemyZakoProcessBase::AssetOr(const KorvoMasterData::MasterEnemyAttack& row,
                                                               IngameManagerDefs::LoadedObjects fallback) {
    return row.AttackAssetId() == IngameManagerDefs::LoadedObjects::None ? fallback : row.AttackAssetId();
}

void EnemyZakoProcessBase::PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind kind) {
    if (kind == KorvoAudioDefinition::InGameEnemySoundDefs::Kind::None) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameEnemySound(kind);
}

void EnemyZakoProcessBase::PlayCommonSound(KorvoAudioDefinition::InGameCommonSoundDefs::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameCommonSound(kind);
}

engine::GameObject* EnemyZakoProcessBase::LendAttackObject(IngameManagerDefs::LoadedObjects kind,
                                                           engine::Vector3 position) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return nullptr;
    engine::GameObject* made =
        manager->LendOrInstantiate(kind, engine::Vector3::zero, engine::Quaternion::identity, nullptr);
    if (made) made->transform()->SetPosition(position);
    return made;
}

void EnemyZakoProcessBase::StartLoopOf(LoopBody loop) {
    if (!Context) return;
    // shared_from_this needs a shared_ptr owner, so loops cannot be started from a constructor.
    // The token is taken now and stays that of this entry even after a later one begins.
    RunLoopAsync(*Context, shared_from_this(), loop, ProcessToken()).Forget();
}

engine::Task<void> EnemyZakoProcessBase::RunLoopAsync(EnemySpriteSmallObject&,
                                                      std::shared_ptr<EnemyZakoProcessBase> self,
                                                      LoopBody loop, engine::CancellationToken token) {
    // Only cancellation is swallowed, as the normal end of a loop; other exceptions leave the
    // coroutine.
    try {
        co_await ((*self).*loop)(std::move(token));
    } catch (const engine::OperationCanceledException&) {
    }
}

void EnemyZakoProcessBase::StartTask(engine::Task<void> task) {
    if (!Context) return;
    RunTaskAsync(*Context, shared_from_this(), std::move(task)).Forget();
}

engine::Task<void> EnemyZakoProcessBase::RunTaskAsync(EnemySpriteSmallObject&,
                                                      std::shared_ptr<EnemyZakoProcessBase> self,
                                                      engine::Task<void> task) {
    static_cast<void>(self);  // held for the task's life
    try {
        co_await std::move(task);
    } catch (const engine::OperationCanceledException&) {
    }
}
