/*
 * Runs one reaction on one enemy as two coroutines: the body, which a subclass writes as
 * ProgressAsync, and a watcher that cancels the body when the enemy dies. Both hold a shared
 * pointer to the processer and wait on the same token, which is linked to the enemy's release or
 * destruction. FinishProcess calls the end callback and then goes through CancelProcess, which
 * stops both coroutines and resets the state. The enemy is held by a reference that can go empty,
 * so the helpers check it at each call.
 */
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyObject.h"

EnemyDamageActionProcesserBase::EnemyDamageActionProcesserBase(EnemyObject& enemyObject,
                                                               DamageDefs::Enemy causedDamgeType)
    : enemyObject(&enemyObject), causedDamgeType(causedDamgeType) {}

EnemyDamageActionProcesserBase::~EnemyDamageActionProcesserBase() {
    if (stateCancellation) stateCancellation->Cancel();
}

EnemyObject* EnemyDamageActionProcesserBase::Enemy() const {
    return enemyObject.Get();
}

bool EnemyDamageActionProcesserBase::IsActive() const {
    return currentState == State::Active && enemyObject.Get() != nullptr;
}

void EnemyDamageActionProcesserBase::StartProcess(int attackInstanceUid, float damageHitAngle,
                                                  std::function<void()> onFinishProcess) {
    EnemyObject* enemy = enemyObject.Get();
    if (IsActive() || !enemy) return;
    stateCancellation = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({enemy->CancelByReleaseOrDestroy()}));
    stateCancellationToken = stateCancellation->Token();
    this->onFinishProcess = std::move(onFinishProcess);
    this->attackInstanceUid = attackInstanceUid;
    this->damageHitAngle = damageHitAngle;
    originalPosition = enemy->transform()->position();
    // Set before the body starts, because a body that finishes inside this call resets the state
    // to None; setting it afterwards would mark a finished reaction as Active.
    currentState = State::Active;
    // shared_from_this needs a shared_ptr owner and throws std::bad_weak_ptr without one.
    AliveCheckAsync(*enemy, shared_from_this(), stateCancellationToken).Forget();
    RunAsync(*enemy, shared_from_this(), stateCancellationToken).Forget();
}

void EnemyDamageActionProcesserBase::FinishProcess() {
    // The callback may drop the owner's handle: this call keeps the processer alive to the end.
    const std::shared_ptr<EnemyDamageActionProcesserBase> keep = shared_from_this();
    if (onFinishProcess) {
        // A copy, because the callback may call CancelProcess, whose reset clears onFinishProcess
        // while the function is still running.
        const std::function<void()> callback = onFinishProcess;
        callback();
    }
    // Comes after the callback, so the callback still sees the caused damage type and the Active
    // state; a StartProcess on this processer from inside it is therefore ignored.
    CancelProcess();
}

void EnemyDamageActionProcesserBase::CancelProcess() {
    if (stateCancellation) {
        // Dropping the source alone would not stop the coroutines waiting on its token, so it is
        // cancelled first. With no source only the reset runs, so a repeated call is harmless.
        stateCancellation->Cancel();
        stateCancellation.reset();
    }
    ResetProcess();
}

void EnemyDamageActionProcesserBase::ResetProcess() {
    // Removes the enemy from the registry only if this processer put it there; the flag is cleared
    // even when enemy or registry is gone.
    if (isRegisteredInhaleState) {
        EnemyInhaleStateManager* registry = engine::Installed<EnemyInhaleStateManager>::Get();
        if (EnemyObject* enemy = enemyObject.Get(); enemy && registry) registry->RemoveInhaleState(*enemy);
        isRegisteredInhaleState = false;
    }
    // StartProcess does not set this again, only the constructor does. attackInstanceUid keeps its
    // value until the next start.
    causedDamgeType = DamageDefs::Enemy::None;
    onFinishProcess = {};
    originalPosition = {};
    damageHitAngle = 0.0f;
    currentState = State::None;
}

float EnemyDamageActionProcesserBase::GetActionDT() const {
    EnemyObject* enemy = enemyObject.Get();
    return enemy ? enemy->GetActionDT() : 0.0f;
}

float EnemyDamageActionProcesserBase::GetEnemyDT() const {
    EnemyObject* enemy = enemyObject.Get();
    return enemy ? enemy->GetEnemyDT() : 0.0f;
}

bool EnemyDamageActionProcesserBase::IsPause() const {
    EnemyObject* enemy = enemyObject.Get();
    return enemy && enemy->IsPause();
}

engine::Task<void> EnemyDamageActionProcesserBase::YieldPausable(engine::PlayerLoopTiming timing,
                                                                 engine::CancellationToken cancellation) {
    EnemyObject* enemy = enemyObject.Get();
    // Ends the waiting body like a cancellation. Without it a loop such as
    // DelayFrameByActionDeltaTime would go on with a clock of 0 and never reach its end.
    if (!enemy) throw engine::OperationCanceledException();
    co_await enemy->YieldPausable(timing, std::move(cancellation));
}

engine::Task<void> EnemyDamageActionProcesserBase::DelayFrameByActionDeltaTime(
    float frame, engine::CancellationToken cancellation) {
    float timer = 0.0f;
    // Whole steps are waited: a frame of 3 with steps of 0.8 ends after four, at 3.2. A frame of 0
    // or less returns without waiting.
    while (timer < frame) {
        co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, cancellation);
        timer += GetActionDT();
    }
}

engine::Task<void> EnemyDamageActionProcesserBase::RunAsync(
    EnemyObject&, std::shared_ptr<EnemyDamageActionProcesserBase> self, engine::CancellationToken token) {
    // Cancellation is an expected end and is swallowed here; other exceptions pass on to the task.
    try {
        co_await self->ProgressAsync(std::move(token));
    } catch (const engine::OperationCanceledException&) {
    }
}

engine::Task<void> EnemyDamageActionProcesserBase::AliveCheckAsync(
    EnemyObject& owner, std::shared_ptr<EnemyDamageActionProcesserBase> self,
    engine::CancellationToken token) {
    // OrCanceled turns a cancelled wait into a result instead of an exception, so a reaction that
    // ended normally lets the watcher leave quietly.
    const engine::WaitResult waited = co_await engine::WaitUntil([&owner] { return owner.isDead; },
                                                                 engine::PlayerLoopTiming::FixedUpdate, token)
                                          .OrCanceled();
    if (waited == engine::WaitResult::Canceled) co_return;
    // Ends the body at its next wait; neither the end callback nor the reset runs.
    if (self->stateCancellation) self->stateCancellation->Cancel();
}

engine::Vector3 EnemyDamageActionProcesserBase::EnemyPosition() const {
    const EnemyObject* enemy = enemyObject.Get();
    return enemy ? enemy->transform()->position() : engine::Vector3::zero;
}

void EnemyDamageActionProcesserBase::PutEnemyAt(engine::Vector3 position) {
    if (EnemyObject* enemy = enemyObject.Get()) enemy->MovePosition(position);
}

float EnemyDamageActionProcesserBase::EnemyRotationZ() const {
    const EnemyObject* enemy = enemyObject.Get();
    return enemy ? enemy->transform()->rotation().eulerAngles().z : 0.0f;
}

void EnemyDamageActionProcesserBase::RotateEnemyZ(float degrees) {
    // Replaces the whole rotation, so tilts about x and y become 0.
    if (EnemyObject* enemy = enemyObject.Get())
        enemy->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

int EnemyDamageActionProcesserBase::InhaledEnemyCount(EnemyInhaleStateManager::InhaleKind kind) const {
    const EnemyInhaleStateManager* registry = engine::Installed<EnemyInhaleStateManager>::Get();
    // Counts only enemies held by the same attack instance, so two attacks of one kind do not
    // share a count.
    return registry ? registry->GetInhaledEnemyCount(kind, attackInstanceUid) : 0;
}

void EnemyDamageActionProcesserBase::RegisterInhaleState(EnemyInhaleStateManager::InhaleKind kind) {
    EnemyInhaleStateManager* registry = engine::Installed<EnemyInhaleStateManager>::Get();
    EnemyObject* enemy = enemyObject.Get();
    if (!registry || !enemy) return;
    registry->RegisterInhaleState(*enemy, kind, attackInstanceUid);
    // Set only after a real registration, as ResetProcess relies on it to undo exactly that.
    isRegisteredInhaleState = true;
}
