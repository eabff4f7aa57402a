/*
 * Runs the boss's special attack as one long sequence: a jump to the map's special position, a
 * shielded charge, a shock wave and then a chain of sub-attacks. The charge decides the outcome:
 * if the shield is seen broken, the sequence stops there, otherwise the shield is expired and the
 * rest follows. Steps that must finish are awaited in turn, while the countdown, warning circle
 * and end motion run alongside. The movement lock and the special-attack state set at the start
 * are undone on exit, wherever the sequence stopped.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSignatureAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using CommonSound = KorvoAudioDefinition::InGameCommonSoundDefs::Kind;
using Shield = EnemyObject::ShieldState::ShieldStatus;
using SubProcessIndex = EnemyAttackProcessSnowMtBossSpecialAttack::SubProcessIndex;
// The order in which the sub-attacks run. It is kept apart from the name map, which sorts by enum
// value.
constexpr SubProcessIndex kSubAttackOrder[] = {SubProcessIndex::SummonCrystals, SubProcessIndex::SnowBall,
                                               SubProcessIndex::CrystalBomb};
}  // namespace

// Built once, on first use. An index without an entry here is skipped when its sub-attack is due.
const std::map<SubProcessIndex, std::string>&
EnemyAttackProcessSnowMtBossSpecialAttack::subAttackProcessClassNameDict() {
    static const std::map<SubProcessIndex, std::string> names = {
        {SubProcessIndex::SummonCrystals, "EnemyAttackProcessSnowMtBossSummonCrystal"},
        {SubProcessIndex::SnowBall, "EnemyAttackProcessSnowMtBossSnowBall"},
        {SubProcessIndex::CrystalBomb, "EnemyAttackProcessSnowMtBossCrystalBomb"}};
    return names;
}

void EnemyAttackProcessSnowMtBossSpecialAttack::OnInitializeParameter() {
    ReadMap();
    genericParam = {};
    // Seconds to frames, the unit the charge timer is compared in: 10 in the row gives 600 at 60
    // frames per second.
    if (masterEnemyAttack) genericParam.ChageFrame = masterEnemyAttack->VersatileRate1() * FramesPerSecond;
}

// The body never clears the special-attack state itself, and a cancel during the jump or the
// charge skips its unlock, so both are reset here for every way out.
void EnemyAttackProcessSnowMtBossSpecialAttack::Exit() {
    if (EnemySpineMiddleBossObject* boss = Context()) {
        boss->SwitchMobingAndPositionLock(false);
        if (entityBoss) entityBoss->ClearShieldEffectAndCountdownTelop();
        boss->BuffProcesser().SetBossEnemySpecialAttackState(false);
    }
    EnemyAttackProcessSnowMountainBossBase::Exit();
}

// Only the host judges the shield. On other devices this is always false, so their charge runs its
// full time unless it is cancelled.
bool EnemyAttackProcessSnowMtBossSpecialAttack::IsShieldBroken(const EnemySpineMiddleBossObject& boss) const {
    const EnemyObject::ShieldState* shield = boss.GetShieldState();
    return boss.IsHostDevice() && shield && shield->CurrentStatus() == Shield::Broken;
}

engine::Task<void> EnemyAttackProcessSnowMtBossSpecialAttack::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessSnowMtBossSpecialAttack>(), cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossSpecialAttack::BodyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSpecialAttack> self,
    engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack* row = self->masterEnemyAttack;
    if (!row) co_return;
    boss.BuffProcesser().SetBossEnemySpecialAttackState(true);
    const float timerAdjustFrame = boss.StateAdjustTime;
    boss.SwitchMobingAndPositionLock(true);
    co_await JumpToSpecialAttackStartPosition(boss, timerAdjustFrame, cancellation);
    // The shield goes up only after the landing, so it cannot be broken during the jump.
    boss.StartShieldByEnemyAttack();
    boss.SetColliderStatus(true, true);
    EnemySpineBigBossSnowMountainBoss* big = self->entityBoss;
    if (big) big->SetupChargeEffect(row->ElementType());
    EnemyLending::PlayCommonSound(CommonSound::SpecialAttackCharge);
    // Not awaited: the countdown gets the same frame count as the charge below and runs beside it.
    if (big) big->PlaySpecialAttackCountDownTelop(self->genericParam.ChageFrame).Forget();
    co_await ChargeAsync(boss, self, cancellation);
    boss.SwitchMobingAndPositionLock(false);
    // ChargeAsync returns both when time is up and when the shield breaks, so the cause is checked
    // again here. A broken shield skips the cut-in, the shock wave and the sub-attacks.
    if (self->IsShieldBroken(boss)) {
        if (big) {
            big->CancelSpecialAttackCountDownTelop();
            big->ClearChargeEffect();
        }
        co_return;
    }
    EnemyLending::PlayCommonSound(CommonSound::SpecialAttackChargeMax);
    if (EnemyObject::ShieldState* shield = boss.GetShieldState()) shield->SetShieldStatus(Shield::Expire);
    if (big) big->PlaySpecialAttackStartCutInByHost(EnemyDefs::Kind::None);
    co_await PlayMotionAsync(boss, EnemySpineBigBossSnowMountainBoss::SpAttackChargeStartMotionName, 1.0f,
                             0.0f, cancellation);
    boss.SetSpineAnimTrigger(EnemySpineBigBossSnowMountainBoss::SpAttackChargeLoopMotionName, 1.0f, true,
                             false);
    // The circle takes the same scale as the shock wave and the same sign frames as the wait
    // below, so the warning matches the blast in size and time.
    AttackingSignCircleAsync(boss, self, boss.GetCenterPosition(), row->Scale(), row->SignFrame(), 0.0f,
                             cancellation)
        .Forget();
    co_await boss.DelayFrameByEnemyDeltaTime(row->SignFrame(), 0.0f, cancellation);
    if (big) big->ClearChargeEffect();
    // Not awaited, so the shock wave goes off as the end motion begins.
    boss.PlayOneShotMotionToIdleAsync(EnemySpineBigBossSnowMountainBoss::SpAttackChargeEndMotionName,
                                      cancellation)
        .Forget();
    EnemyLending::PlayCommonSound(CommonSound::SpecialAttackRangeAttack);
    co_await ShockwaveAttackAsync(boss, self, cancellation);
    // Each sub-attack is awaited before the next starts, and the boss returns to its AI movement
    // only after the last.
    for (SubProcessIndex index : kSubAttackOrder)
        co_await StartSubAttackProcessAsync(boss, self, index, cancellation);
    boss.ChangeToAIMoveState();
}

// Moves the boss in a straight line to the target and adds a sine arc for the height. The first
// collider flag is off from take-off until the landing.
engine::Task<void> EnemyAttackProcessSnowMtBossSpecialAttack::JumpToSpecialAttackStartPosition(
    EnemySpineMiddleBossObject& boss, float timerAdjustFrame, engine::CancellationToken cancellation) {
    const engine::Vector3 start = boss.GetCenterPosition();
    const auto* map = dynamic_cast<const IEnemySpawnerMapHost*>(boss.MapHost());
    // Without a map host of this kind the target is the start, so the boss jumps on the spot.
    const engine::Vector3 target = map ? map->GetBossSpecialPosition() : start;
    boss.SetColliderStatus(false, true);
    boss.SetSpineAnimTrigger(EnemySpineBigBossSnowMountainBoss::JumpMotionName, 1.0f, false, false);
    co_await boss.DelayFrameByEnemyDeltaTime(JumpWaitFrame, timerAdjustFrame, cancellation);
    // The adjustment shortens the flight: 30 jump frames with 10 to catch up leave 20. The clamp
    // stops a larger adjustment from making the duration negative.
    const float duration = std::max(0.0f, JumpFrame - timerAdjustFrame);
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
        // A zero duration lands in a single step and avoids dividing by zero. The cap at 1 makes
        // the last step end on the target.
        progress = duration > 0.0f ? std::min(1.0f, progress + boss.GetEnemyDT() / duration) : 1.0f;
        // The height is zero at both ends and JumpHeight halfway; at a quarter of the way it is
        // about 0.71 of JumpHeight.
        const float height = std::sin(progress * engine::Mathf::PI) * JumpHeight;
        boss.MovePosition(start + (target - start) * progress + engine::Vector3(0.0f, height, 0.0f));
        boss.SetShadowOffsetY(height);
    }
    boss.SetSpineAnimTrigger(EnemySpineBigBossSnowMountainBoss::JumpLandingMotionName, 1.0f, false, false);
    // Set to exactly zero, because the sine of a float pi leaves a tiny remainder.
    boss.SetShadowOffsetY(0.0f);
    EnemyLending::ShakeMainCamera(LandingShakePower);
    boss.SetColliderStatus(true, true);
}

// Adds up enemy delta time until the charge frames are reached. The shield is tested before each
// fixed step, so a break ends the charge at the next test, and a charge of zero frames returns at
// once.
engine::Task<void> EnemyAttackProcessSnowMtBossSpecialAttack::ChargeAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSpecialAttack> self,
    engine::CancellationToken cancellation) {
    float timer = 0.0f;
    while (timer < self->genericParam.ChageFrame && !self->IsShieldBroken(boss)) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
        timer += boss.GetEnemyDT();
    }
}

engine::Task<void> EnemyAttackProcessSnowMtBossSpecialAttack::ShockwaveAttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSpecialAttack> self,
    engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    // The cast drops the fraction: a rate of 1.5 on an attack power of 33 gives 49.
    const int power = static_cast<int>(row.AttackRate() * static_cast<float>(boss.AttackPower()));
    boss.StartSpecialAttackShockWave(row.ElementType(), row.Scale(), power, row.NpcDamageAdjustRate(),
                                     row.AutoPlayingNpcDamageAdjustRate(), true);
    self->shockwaveReleased = true;
    // Holds back the first sub-attack until the wave has had its time.
    co_await boss.DelayFrameByEnemyDeltaTime(ShockwaveWaitFrame, 0.0f, cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossSpecialAttack::StartSubAttackProcessAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSpecialAttack> self,
    SubProcessIndex subProcessIndex, engine::CancellationToken cancellation) {
    const auto& names = subAttackProcessClassNameDict();
    const auto name = names.find(subProcessIndex);
    if (name == names.end()) co_return;
    auto sub = std::dynamic_pointer_cast<EnemyAttackProcessSnowMountainBossBase>(
        EnemyAttack::CreateProcesserByClassName(name->second));
    // The enum's number doubles as the sub-attack row's index, so changing the enum values would
    // pick other rows.
    const KorvoMasterData::MasterEnemyAttack* subRow =
        self->masterEnemyAttack->GetSubAttackMaster(static_cast<int>(subProcessIndex));
    // A sub-attack without a process of the right type or without a row is passed over, and the
    // chain goes on with the next. Only those that get past this point are recorded as started.
    if (!sub || !subRow) co_return;
    sub->Associaate(boss);
    self->startedSubAttacks.push_back(subProcessIndex);
    // Awaiting here keeps the sub-process alive through the local pointer until it ends, and the
    // shared token cancels it together with this attack.
    co_await sub->RunAsSubProcessAsync(*subRow, cancellation);
}
