/*
 * Holds the charge effect and the countdown of a big boss's special attack, and starts its cut-in
 * on this device and the others. The boss keeps one effect and one countdown at a time: starting
 * either first clears its predecessor. Release clears both before the base class releases the
 * boss. The cut-in has no handle here; it is counted when it starts and runs under the boss's own
 * release-or-destroy token.
 */
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"

#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/IBossPresentations.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"

void EnemySpineBigBossBase::SetupChargeEffect(Element::Type element) {
    // The old effect must go first, as assigning the new one below would lose the reference needed
    // to destroy it.
    ClearChargeEffect();
    using Loaded = IngameManagerDefs::LoadedObjects;
    const Loaded kind = element == Element::Type::Fire    ? Loaded::EnemyAttackSpecialChargeF
                        : element == Element::Type::Water ? Loaded::EnemyAttackSpecialChargeW
                                                          : Loaded::EnemyAttackSpecialChargeT;
    const ShieldState* shield = GetShieldState();
    // A boss without a shield state gets the effect at its normal size.
    const float scale = shield ? shield->Info().displayScaleRate : 1.0f;
    chargeEffect = EnemyLending::LendAt(kind, GetCenterPosition(), engine::Vector3(scale, scale, scale));
}

void EnemySpineBigBossBase::ClearChargeEffect() {
    if (engine::GameObject* effect = chargeEffect.Get()) engine::Destroy(effect);
    chargeEffect = nullptr;
}

engine::Task<void> EnemySpineBigBossBase::PlaySpecialAttackCountDownTelop(float chargeFrame) {
    CancelSpecialAttackCountDownTelop();
    auto own = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({CancelByReleaseOrDestroy()}));
    // The token and the raw pointer are taken before the source moves into the member. The pointer
    // serves purely for comparison after the wait, when the source may already be deleted.
    const engine::CancellationToken token = own->Token();
    const engine::CancellationTokenSource* mine = own.get();
    countDownTelop = std::move(own);
    // Copied into the coroutine before the wait, so that destruction can be tested afterwards
    // without touching the boss.
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    co_await engine::Installed<IBossPresentations>::Get()->PlaySpecialAttackCountDownAsync(*this, chargeFrame,
                                                                                           token);
    // Once the boss is destroyed its members must not be read, so this test precedes the
    // comparison below.
    if (destroyed.IsCancellationRequested()) co_return;
    // A newer countdown or a cancel has replaced this one's source already.
    if (countDownTelop.get() == mine) countDownTelop.reset();
}

void EnemySpineBigBossBase::CancelSpecialAttackCountDownTelop() {
    if (!countDownTelop) return;
    // Dropping the source alone is not relied on to stop the countdown; it is cancelled first,
    // which ends the presentation through its token.
    countDownTelop->Cancel();
    countDownTelop.reset();
}

void EnemySpineBigBossBase::ClearShieldEffectAndCountdownTelop() {
    ClearChargeEffect();
    CancelSpecialAttackCountDownTelop();
}

void EnemySpineBigBossBase::PlaySpecialAttackStartCutInByHost(EnemyDefs::Kind targetEnemyKind) {
    if (!IsHostDevice()) return;
    // None is resolved before the cut-in is played and queued, so the other devices receive the
    // actual kind.
    const EnemyDefs::Kind kind = targetEnemyKind == EnemyDefs::Kind::None ? EnemyKind() : targetEnemyKind;
    ReflectPlaySpecialAttackStartCutIn(kind);
    if (IsNetworkPlay())
        if (EnemyManager* manager = EnemyManager::Instance())
            manager->RegisterBossEnemySpecialAttackCutIn(GetMapId(), GetSpawnerId(), GetEnemyId(), kind);
}

engine::Task<void> EnemySpineBigBossBase::PlaySpecialAttackStartCutInAsync(
    ActionObject& boss, EnemyDefs::Kind targetEnemyKind, engine::CancellationToken cancellation) {
    return engine::Installed<IBossPresentations>::Get()->PlaySpecialAttackStartCutInAsync(
        boss, targetEnemyKind, std::move(cancellation));
}

void EnemySpineBigBossBase::ReflectPlaySpecialAttackStartCutIn(EnemyDefs::Kind targetEnemyKind) {
    // Counts starts rather than finished cut-ins, whether the host or a received notice caused
    // them. Release sets it back to 0 for the boss's next use.
    ++playedStartCutIns;
    PlaySpecialAttackStartCutInAsync(*this, targetEnemyKind, CancelByReleaseOrDestroy()).Forget();
}

void EnemySpineBigBossBase::Release() {
    ClearShieldEffectAndCountdownTelop();
    playedStartCutIns = 0;
    EnemySpineMiddleBossObject::Release();
}
