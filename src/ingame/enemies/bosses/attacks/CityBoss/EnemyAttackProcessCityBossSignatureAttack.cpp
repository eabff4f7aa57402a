/*
 * Runs a boss attack as a chain of coroutines led by BodyAsync: jump, charge raced against the
 * shield, warning circle, shockwave, then other attack classes run as steps of this one.
 * OnInitializeParameter has to store the row and the parameters first, since BodyAsync returns at
 * once without them. SubAttackProcesses maps a sub-attack's index to a factory, and the same index
 * picks its row below the root row. Exit takes back the lock, the telop and the special-attack
 * state, so a body that stopped halfway leaves none of them on the boss.
 */
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSignatureAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossOmniDirectionBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossRandomBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSignatureTargetBullet.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossSimultaneousFiring.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "masterdata/definitions/InGameCommonSoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using SpecialSound = KorvoAudioDefinition::InGameCommonSoundDefs::Kind;
using ShieldStatus = EnemyObject::ShieldState::ShieldStatus;
constexpr float kSpecialDegToRad = 3.14159265358979f / 180.0f;
// PlayerCamera::ShakePower::Medium.
constexpr int kMediumShake = 2;

template <class Process>
std::shared_ptr<EnemyAttackProcessCityBossBase> MakeSubProcess() {
    return std::make_shared<Process>();
}

// A boss without a shield state counts as not broken, so its charge runs to the end of the timer.
bool ShieldBroken(const EnemySpineMiddleBossObject& boss) {
    const EnemyObject::ShieldState* shield = boss.GetShieldState();
    return shield && shield->CurrentStatus() == ShieldStatus::Broken;
}
}  // namespace

const std::map<EnemyAttackProcessCityBossSpecialAttack::SubProcessIndex,
               EnemyAttackProcessCityBossSpecialAttack::SubProcessFactory>&
EnemyAttackProcessCityBossSpecialAttack::SubAttackProcesses() {
    // Built once, on the first call. The keys double as the numbers passed to GetSubAttackMaster,
    // so changing an enum value also changes which row the sub-attack reads.
    static const std::map<SubProcessIndex, SubProcessFactory> table = {
        {SubProcessIndex::OmniDirectionBullet,
         &MakeSubProcess<EnemyAttackProcessCityBossOmniDirectionBullet>},
        {SubProcessIndex::SimultaneousFiring, &MakeSubProcess<EnemyAttackProcessCityBossSimultaneousFiring>},
        {SubProcessIndex::SpTargetBullet, &MakeSubProcess<EnemyAttackProcessCityBossSpecialTargetBullet>},
        {SubProcessIndex::RandomBullet, &MakeSubProcess<EnemyAttackProcessCityBossRandomBullet>},
    };
    return table;
}

std::unique_ptr<EnemyAttackProcessCityBossBase::GenericCommonParam>
EnemyAttackProcessCityBossSpecialAttack::CreateGenericParam(const KorvoMasterData::MasterEnemyAttack& row) {
    auto param = std::make_unique<GenericParam>();
    // The row holds seconds; the waits below count frames.
    param->ChageFrame = row.VersatileRate1() * FramesPerSecond;
    return param;
}

void EnemyAttackProcessCityBossSpecialAttack::OnInitializeParameter(
    const KorvoMasterData::MasterEnemyAttack& row) {
    // A plain pointer into the object genericCommonParam owns, valid as long as that object is not
    // replaced. The row is kept by address too, so it has to outlive the attack.
    genericParam = dynamic_cast<GenericParam*>(genericCommonParam.get());
    rootAttackMaster = &row;
    isSpecialAttackProcess = true;
}

// Repeats the unlock BodyAsync does after the charge, because a cancelled jump or charge never
// gets that far. The special-attack state set in BodyAsync is cleared here and not in the body, so
// it also covers the sub-attacks.
void EnemyAttackProcessCityBossSpecialAttack::Exit() {
    if (EnemySpineMiddleBossObject* boss = Context()) {
        boss->SwitchMobingAndPositionLock(false);
        if (auto* big = dynamic_cast<EnemySpineBigBossBase*>(boss)) big->ClearShieldEffectAndCountdownTelop();
        boss->BuffProcesser().SetBossEnemySpecialAttackState(false);
    }
    EnemyAttackProcessCityBossBase::Exit();
}

engine::Task<void> EnemyAttackProcessCityBossSpecialAttack::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessCityBossSpecialAttack>(), cancellation);
}

// The self parameter is held by value in the coroutine's frame, which keeps this process alive
// across the waits.
engine::Task<void> EnemyAttackProcessCityBossSpecialAttack::BodyAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack* row = self->rootAttackMaster;
    auto* big = dynamic_cast<EnemySpineBigBossBase*>(&boss);
    // Leaves before any state on the boss is touched, so there is nothing to take back on this
    // path.
    if (!row || !self->genericParam || !big) co_return;
    boss.BuffProcesser().SetBossEnemySpecialAttackState(true);
    const float timerAdjustFrame = boss.StateAdjustTime;
    boss.SwitchMobingAndPositionLock(true);
    co_await JumpToSpecialAttackStartPosition(boss, timerAdjustFrame, cancellation);

    boss.StartShieldByEnemyAttack();
    boss.SetColliderStatus(true, true);
    big->SetupChargeEffect(row->ElementType());
    EnemyLending::PlayCommonSound(SpecialSound::SpecialAttackCharge);
    big->PlaySpecialAttackCountDownTelop(self->genericParam->ChageFrame).Forget();
    {
        // Linked one way: cancelling the attack ends both waits, while cancelling the race leaves
        // the attack's own token alone.
        engine::CancellationTokenSource race =
            engine::CancellationTokenSource::CreateLinkedTokenSource({cancellation});
        co_await engine::WhenAny(
            &race, boss.DelayFrameByEnemyDeltaTime(self->genericParam->ChageFrame, 0.0f, race.Token()),
            WaitShieldBrokenAsync(boss, race.Token()));
    }
    // The race can also end because the attack was cancelled. Without this check a cancelled
    // attack would go on to unlock the boss and open the special.
    cancellation.ThrowIfCancellationRequested();
    // Done before the broken-shield return, so the boss is free to move on both paths.
    boss.SwitchMobingAndPositionLock(false);
    // The host decides the break; the stun takes the boss over.
    if (boss.IsHostDevice() && ShieldBroken(boss)) co_return;

    // Reached when the charge ran out, and also on a device that is not the host even if its own
    // shield state reads broken.
    EnemyLending::PlayCommonSound(SpecialSound::SpecialAttackChargeMax);
    if (EnemyObject::ShieldState* shield = boss.GetShieldState())
        shield->SetShieldStatus(ShieldStatus::Expire);
    big->PlaySpecialAttackStartCutInByHost(EnemyDefs::Kind::None);
    co_await PlayMotionAsync(boss, EnemySpineBigBossCityBossBase::SpAttackChargeStartMotionName, 1.0f, 0.0f,
                             cancellation);
    self->LoopMotion(boss, EnemySpineBigBossCityBossBase::SpAttackChargeLoopMotionName);
    // Forgotten, so the circle and the wait below run side by side for the same SignFrame, and the
    // shockwave follows as the warning ends. The centre is passed by value: the circle stays where
    // the boss stood.
    AttackingSignCircleAsync(boss, self, boss.GetCenterPosition(), row->Scale(), row->SignFrame(),
                             cancellation)
        .Forget();
    co_await boss.DelayFrameByEnemyDeltaTime(row->SignFrame(), 0.0f, cancellation);
    big->ClearChargeEffect();
    // Not awaited: the shockwave goes off while the closing motion plays.
    boss.PlayOneShotMotionToIdleAsync(EnemySpineBigBossCityBossBase::SpAttackChargeEndMotionName,
                                      cancellation)
        .Forget();
    EnemyLending::PlayCommonSound(SpecialSound::SpecialAttackRangeAttack);
    boss.StartSpecialAttackShockWave(
        row->ElementType(), row->Scale(),
        static_cast<int>(std::trunc(row->AttackRate()) * static_cast<float>(boss.AttackPower())),
        row->NpcDamageAdjustRate(), row->AutoPlayingNpcDamageAdjustRate(), true);
    co_await boss.DelayFrameByEnemyDeltaTime(kShockwaveFrame, 0.0f, cancellation);

    // Each await holds back the next stage until the sub-attack reports its own end. A skipped one
    // returns at once, and the chain moves on.
    co_await StartSubAttackProcessAsync(boss, self, SubProcessIndex::OmniDirectionBullet, cancellation);
    co_await RunTogetherAsync(boss, self, cancellation);
    co_await StartSubAttackProcessAsync(boss, self, SubProcessIndex::RandomBullet, cancellation);
    // Handing the boss back is left to the full run; the return after a broken shield comes before
    // this line.
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessCityBossSpecialAttack::WaitShieldBrokenAsync(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    // Looks at the shield at each Update. It has no time limit of its own, so the charge delay it
    // races against is what ends a charge whose shield holds.
    co_await engine::WaitUntil([&boss] { return ShieldBroken(boss); }, engine::PlayerLoopTiming::Update,
                               cancellation);
}

engine::Task<void> EnemyAttackProcessCityBossSpecialAttack::RunTogetherAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::CancellationToken cancellation) {
    // Both start together and the longer one sets the length, so the stars wait for the barrage
    // and the volley alike.
    co_await engine::WhenAll(
        StartSubAttackProcessAsync(boss, self, SubProcessIndex::SimultaneousFiring, cancellation),
        StartSubAttackProcessAsync(boss, self, SubProcessIndex::SpTargetBullet, cancellation));
}

engine::Task<void> EnemyAttackProcessCityBossSpecialAttack::JumpToSpecialAttackStartPosition(
    EnemySpineMiddleBossObject& boss, float timerAdjustFrame, engine::CancellationToken cancellation) {
    const engine::Vector3 start = boss.GetCenterPosition();
    // Without a map host the end equals the start, and the boss jumps on the spot.
    const engine::Vector3 end = boss.MapHost() ? boss.MapHost()->GetBossSpecialPosition() : start;
    boss.SetColliderStatus(false, true);
    boss.SetSpineAnimTriggerDefault(EnemySpineBigBossCityBossBase::JumpMotionName, 1.0f, false, false);
    co_await boss.DelayFrameByEnemyDeltaTime(EnemySpineBigBossCityBossBase::JumpMotionWaitFrame,
                                             timerAdjustFrame, cancellation);
    // A state entered late gets a shorter flight: 20 frames late leaves 40 of the 60, and 60 or
    // more leaves 0.
    const float jumpFrame = std::max(kJumpFrame - timerAdjustFrame, 0.0f);
    float t = 0.0f;
    // The body runs at least once, so a flight of 0 frames still puts the boss on its end point.
    do {
        // The zero case avoids a division by zero. Otherwise t grows by the elapsed share, 1/60
        // for a step of 1 in a full flight, and the cap at 1 makes the last position the exact
        // end.
        t = jumpFrame > 0.0f ? std::min(t + boss.GetEnemyDT() / jumpFrame, 1.0f) : 1.0f;
        // Half a sine wave over the flight: about 71 at t = 0.25, the full 100 at t = 0.5, and
        // back to the ground at t = 1.
        const float height = kJumpHeight * std::sin(t * 180.0f * kSpecialDegToRad);
        const engine::Vector3 at = start + (end - start) * t;
        // The path is worked out for the boss's centre, so the centre offset comes off before the
        // body is moved.
        boss.MovePosition(engine::Vector3(at.x, at.y + height, at.z) - boss.GetCenterOffset());
        boss.SetShadowOffsetY(height);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    } while (t < 1.0f);
    boss.SetSpineAnimTriggerDefault(EnemySpineBigBossCityBossBase::JumpLandingMotionName, 1.0f, false, false);
    // The sine at t = 1 can leave a tiny remainder, so the shadow is set to an exact 0.
    boss.SetShadowOffsetY(0.0f);
    EnemyLending::ShakeMainCamera(kMediumShake);
    boss.SetColliderStatus(true, true);
}

engine::Task<void> EnemyAttackProcessCityBossSpecialAttack::AttackingSignCircleAsync(
    EnemySpineMiddleBossObject& boss, Self self, engine::Vector3 centerPosition, float attackSize,
    float timeLimit, engine::CancellationToken cancellation) {
    EnemyAttackAreaCircle* circle = self->TakeSignCircle();
    // With no circle to take, the time is still waited out and just the drawing is missing.
    if (circle) {
        circle->transform()->SetPosition(centerPosition);
        // The size is a diameter and Setup gets the radius: a scale of 300 gives 150.
        circle->Setup(attackSize * 0.5f, 0.0f, false, 360.0f, timeLimit, std::nullopt, std::nullopt,
                      std::nullopt);
    }
    co_await boss.DelayFrameByEnemyDeltaTime(timeLimit, 0.0f, cancellation);
    if (circle) self->ReturnSignCircle(circle);
}

engine::Task<void> EnemyAttackProcessCityBossSpecialAttack::StartSubAttackProcessAsync(
    EnemySpineMiddleBossObject& boss, Self self, SubProcessIndex index,
    engine::CancellationToken cancellation) {
    const auto factory = SubAttackProcesses().find(index);
    const KorvoMasterData::MasterEnemyAttack* row =
        self->rootAttackMaster->GetSubAttackMaster(static_cast<int>(index));
    // The root row is used unchecked above, as BodyAsync has already returned if it is null.
    if (factory == SubAttackProcesses().end() || !row) co_return;
    // A new process for each run. This local pointer in the coroutine's frame holds it until the
    // await below is over.
    std::shared_ptr<EnemyAttackProcessCityBossBase> process = factory->second();
    if (!process) co_return;
    process->Associaate(boss);
    // Noted before the run, so a sub-attack that is cut short is listed as well.
    self->subAttacksRun.push_back(index);
    co_await process->RunAsSubProcessAsync(*row, cancellation);
}
