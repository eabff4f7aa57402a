/*
 * Drives the focus laser's light ball and beams, and the target record that a beam follows, which
 * is either an enemy or a breakable object. The ball's loop waits until the process allows an
 * attack, collects targets, sorts them nearest first and has the process lend one beam after
 * another, then waits for the whole volley to go before cooling down. Each beam runs two tasks
 * that share currentTargetInfo: SyncLaserAsync follows the target and empties the pointer when it
 * is lost, and TargetWatchDogAsync fills it again. Target records are handed back to the process
 * when a beam lets go of them.
 */
#include "ingame/skills/kinds/FocusLaser/AttackSkillFocusLaser.h"

#include <algorithm>

#include "engine/task/WhenAll.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/FocusLaser/PlayerSkillProcessFocusLaser.h"

using FocusLaserTargetInfo = AttackSkillFocusLaser::TargetInfo;

FocusLaserTargetInfo::TargetInfo(int playerId, EnemyObject& enemy)
    : targetEnemy(&enemy),
      targetKind(TargetKind::Enemy),
      currentPlayerId(playerId),
      targetPosition(enemy.GetCenterPosition()) {}

// A breakable object is remembered by its UUID, not by pointer, and looked up again on each use,
// so its removal shows as a failed lookup.
FocusLaserTargetInfo::TargetInfo(int playerId, const IBreakableObject& breakableObject)
    : breakableObjectUUID(breakableObject.GetObjectUUID()),
      targetKind(TargetKind::BreakableObject),
      currentPlayerId(playerId),
      targetPosition(breakableObject.GetWorldPosition()) {}

float FocusLaserTargetInfo::GetSqrtDistanceToPlayer() const {
    const ::Player* player = AttackSkillObject::PlayerOf(currentPlayerId);
    // The value is the squared distance, which is enough for ordering: 5 away gives 25. Without a
    // player every target scores 0 and all rank equal.
    return player ? (player->GetCenterPosition() - targetPosition).sqrMagnitude() : 0.0f;
}

namespace {

const IBreakableObject* FocusLaserBreakable(std::uint16_t uuid) {
    // UUID 0 means no object, so the managers are not asked.
    if (uuid == 0) return nullptr;
    const ManagerHolder managers;
    const BreakableObjectManager* breakables = managers.Get<BreakableObjectManager>();
    return breakables ? breakables->GetBreakableObject(uuid) : nullptr;
}

}  // namespace

bool FocusLaserTargetInfo::IsLost() const {
    switch (targetKind) {
        case TargetKind::BreakableObject:
            return FocusLaserBreakable(breakableObjectUUID) == nullptr;
        case TargetKind::Enemy: {
            const EnemyObject* enemy = targetEnemy.Get();
            // An enemy counts as lost when its object has gone, when it is dead, or when it merely
            // stops being a valid skill target for the moment.
            return !enemy || enemy->isDead || !enemy->IsSkillTarget();
        }
        case TargetKind::None:
            break;
    }
    return true;
}

void FocusLaserTargetInfo::UpdateTargetPosition() {
    // A lost target keeps its last known position, so callers can still read where it was.
    if (IsLost()) return;
    if (targetKind == TargetKind::BreakableObject) {
        if (const IBreakableObject* object = FocusLaserBreakable(breakableObjectUUID)) {
            targetPosition = object->GetWorldPosition();
        } else {
            breakableObjectUUID = 0;
            targetKind = TargetKind::None;
        }
        return;
    }
    EnemyObject* enemy = targetEnemy.Get();
    if (enemy && enemy->IsSkillTarget()) {
        targetPosition = enemy->GetCenterPosition();
    } else {
        targetEnemy = nullptr;
        targetKind = TargetKind::None;
    }
}

int FocusLaserTargetInfo::DescendingSortByDistance(const TargetInfo& a, const TargetInfo& b) {
    const float da = a.GetSqrtDistanceToPlayer();
    const float db = b.GetSqrtDistanceToPlayer();
    // The result is negative when a is nearer, so a sort that tests for below zero puts the
    // nearest first.
    return da > db ? 1 : (da < db ? -1 : 0);
}

void AttackSkillFocusLaser::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                  float shieldDamageRate, float, PlayerSkillProcessFocusLaser* process,
                                  std::shared_ptr<TargetInfo> targetInfo,
                                  engine::CancellationToken cancellation) {
    const PlayerSkillProcessFocusLaser::ExtraParam extra =
        param ? PlayerSkillProcessFocusLaser::CreateExtraParam(*param)
              : PlayerSkillProcessFocusLaser::ExtraParam{};
    SetupBeam(playerId, param, attackPower, shieldDamageRate, extra.LightBallScaleRate,
              std::move(cancellation));
    // Any target left from earlier use goes back to the process that was set until now, so this
    // must precede the two assignments below.
    LetGoOfTarget();
    skillProcesser = engine::ObjectRef<PlayerSkillProcessFocusLaser>(process);
    currentTargetInfo = std::move(targetInfo);
    laserMaxRange = extra.LaserMaxRange;
    minimumShotFrame = extra.MinimumShotFrame;
    isValidTarget = true;
    // The beam's scale is expressed relative to the ball's: a ScaleRate of 1.5 on a ball of 0.5
    // gives 3. The check avoids dividing by zero and leaves the scale at 0.
    laserScaleRate = param && lightBallScaleRate > 0.0f ? param->ScaleRate() / lightBallScaleRate : 0.0f;
}

void AttackSkillFocusLaser::Reset() {
    AttackSkillFocusBeamBase::Reset();
    // Must run while skillProcesser is still set, or the target would be dropped without being
    // given back.
    LetGoOfTarget();
    skillProcesser = nullptr;
    laserMaxRange = minimumShotFrame = laserScaleRate = 0.0f;
    isValidTarget = false;
}

void AttackSkillFocusLaser::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    engine::Transform* launcher = FreeLauncherNearTarget();
    // No target or no free launcher ends the beam at once, before either task has started.
    if (!launcher) {
        Disappear();
        return;
    }
    HangOn(*launcher, engine::Vector3::one * laserScaleRate);
    // Taken after HangOn so that it records the scale the beam has on its launcher.
    originalScale = transform()->localScale();
    SetLaserShown(true);
    // Both tasks share one token, so cancelling it ends following and retargeting together.
    const engine::CancellationToken linked = LinkSyncCancellation();
    SyncLaserAsync(linked).Forget();
    TargetWatchDogAsync(linked).Forget();
}

void AttackSkillFocusLaser::OnTriggerEnter2D(engine::Collider2D& other) {
    // Contacts are ignored between DropTarget and the next target found, so a hidden beam does not
    // hit what it still overlaps.
    if (isValidTarget) AttackSkillCommonBase::OnTriggerEnter2D(other);
}

void AttackSkillFocusLaser::OnTriggerStay2D(engine::Collider2D& other) {
    if (isValidTarget) AttackSkillCommonBase::OnTriggerStay2D(other);
}

engine::Transform* AttackSkillFocusLaser::FreeLauncherNearTarget() const {
    return currentTargetInfo ? GetLaserLauncherTransform(currentTargetInfo->GetTargetPosition()) : nullptr;
}

void AttackSkillFocusLaser::DropTarget() {
    // Hiding the beam, emptying the target and closing the hit gate go together; the empty pointer
    // is also what wakes TargetWatchDogAsync.
    SetLaserShown(false);
    LetGoOfTarget();
    isValidTarget = false;
}

void AttackSkillFocusLaser::LetGoOfTarget() {
    if (PlayerSkillProcessFocusLaser* process = skillProcesser.Get())
        process->GiveBackTargetInfo(std::move(currentTargetInfo));
    // Covers the case without a process and leaves the pointer empty whichever way it went, which
    // both tasks rely on.
    currentTargetInfo.reset();
}

void AttackSkillFocusLaser::UpdateLaser() {
    StretchTo(currentTargetInfo->GetTargetPosition());
    SetLaserShown(true);
}

// Follows the target once per fixed pass. With no target it idles on Update passes until the
// watchdog supplies one, so the dereferences below the wait always have a record.
engine::Task<void> AttackSkillFocusLaser::SyncLaserAsync(engine::CancellationToken cancel) {
    for (;;) {
        while (!currentTargetInfo)
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        if (currentTargetInfo->IsLost()) {
            // The target record is kept during this delay, so the watchdog stays asleep and the
            // beam remains shown without being stretched again. Only afterwards is it hidden and
            // freed to retarget.
            co_await DelayFrameByActionDeltaTime(minimumShotFrame, cancel);
            DropTarget();
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
            continue;
        }
        // The position is refreshed first, so that both the range check and the stretch use this
        // pass's value.
        currentTargetInfo->UpdateTargetPosition();
        // Range is measured from the owner's centre, not from the launcher. Going beyond it drops
        // the target immediately, without the minimum shot delay a lost target gets.
        if (const ::Player* owner = Player();
            owner && (owner->GetCenterPosition() - currentTargetInfo->GetTargetPosition()).magnitude() >
                         laserMaxRange) {
            DropTarget();
            continue;
        }
        UpdateLaser();
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

// Sleeps while a target is held, then asks the process on each Update pass for the nearest one
// within laserMaxRange. The process is fetched anew each time because it may vanish between
// passes.
engine::Task<void> AttackSkillFocusLaser::TargetWatchDogAsync(engine::CancellationToken cancel) {
    for (;;) {
        while (currentTargetInfo)
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        std::shared_ptr<TargetInfo> found;
        for (;;) {
            PlayerSkillProcessFocusLaser* process = skillProcesser.Get();
            if (process) found = process->GetMostNearSkillTargetInfo(laserMaxRange);
            if (found) break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        }
        currentTargetInfo = std::move(found);
        // Reopens the hit gate that DropTarget closed; the beam itself is shown again by the next
        // UpdateLaser.
        isValidTarget = true;
        engine::Transform* launcher = FreeLauncherNearTarget();
        if (!launcher) co_return;
        // The beam moves to the free launcher nearest the new target, and the zero local position
        // sets it exactly on that launcher.
        transform()->SetParent(launcher, false);
        transform()->SetLocalPosition(engine::Vector3::zero);
    }
}

void AttackSkillFocusLaserLightBall::Setup(int playerId, const ::Skill::LevelParams* param,
                                           PlayerSkillProcessFocusLaser* process, float positionAngle) {
    const PlayerSkillProcessFocusLaser::ExtraParam extra =
        param ? PlayerSkillProcessFocusLaser::CreateExtraParam(*param)
              : PlayerSkillProcessFocusLaser::ExtraParam{};
    SetupLightBall(playerId, param, extra.LightBallOffset, positionAngle, extra.LightBallScaleRate);
    skillProcesser = engine::ObjectRef<PlayerSkillProcessFocusLaser>(process);
    laserCount = extra.LaserCount;
    laserMaxRange = extra.LaserMaxRange;
}

void AttackSkillFocusLaserLightBall::Reset() {
    // The base is reset first, then the process link, the level values and the target list are
    // emptied, so that no target records stay shared through an unused ball.
    AttackSkillFocusLightBallBase::Reset();
    skillProcesser = nullptr;
    laserCount = 0;
    laserMaxRange = 0.0f;
    targetInfoList.clear();
}

void AttackSkillFocusLaserLightBall::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    PlaceLightBall();
    targetInfoList.clear();
    // The token ends the loop when the ball is released or when its player is destroyed or dies,
    // so the endless loop needs no exit of its own for these.
    AttackLoopAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

engine::Task<void> AttackSkillFocusLaserLightBall::AttackLoopAsync(engine::CancellationToken cancel) {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    for (;;) {
        for (;;) {
            const PlayerSkillProcessFocusLaser* process = skillProcesser.Get();
            if (process && process->IsPossibleSkillAttack()) break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        }
        SetActiveLightBall(true);
        for (;;) {
            PlayerSkillProcessFocusLaser* process = skillProcesser.Get();
            const ::Player* owner = Player();
            // The search is centred on the owner, not on the ball, and repeats each Update pass
            // until a target is in range; the ball is already visible meanwhile.
            if (process && owner &&
                process->GetTargetInfoList(owner->GetCenterPosition(), laserMaxRange, targetInfoList))
                break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        }
        std::sort(targetInfoList.begin(), targetInfoList.end(), [](const auto& a, const auto& b) {
            return AttackSkillFocusLaser::TargetInfo::DescendingSortByDistance(*a, *b) < 0;
        });
        const int count = laserCount;
        // Splits 180 degrees into equal slices and aims at the middle of each. A count of 3 gives
        // slices of 60 and angles of 30, 90 and 150; a count of 0 gives 0 and the volley stays
        // empty.
        const float every = count > 0 ? 180.0f / static_cast<float>(count) : 0.0f;
        const float start = every * 0.5f;
        if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
            sound->RequestPlayInGamePlayerSound(IsNormalEvolved() ? Sound::SubSkill_EvolvedFocusLaser_Shoot
                                                                  : Sound::SubSkill_FocusLaser_Shoot);
        engine::TaskList volley;
        for (int i = 0; i < count; ++i) {
            // Lasers beyond the number of targets go to the nearest one: with 2 targets and 4
            // lasers the indices are 0, 1, 0, 0. Those extra lasers share the same target record.
            // Index 0 needs a filled list, which the wait above is there to ensure.
            const std::size_t at =
                static_cast<std::size_t>(i) < targetInfoList.size() ? static_cast<std::size_t>(i) : 0;
            // Fetched again for each laser because the process may have gone during the delay; if
            // so, the ball's loop ends for good.
            PlayerSkillProcessFocusLaser* process = skillProcesser.Get();
            if (!process) co_return;
            if (AttackSkillFocusLaser* laser = process->GenerateLaserSingle(
                    targetInfoList[at], start + every * static_cast<float>(i), cancel)) {
                // The beam picks its launcher from this list, so it must be in place before the
                // beam plays.
                laser->LaserLauncherObjectList = Launchers();
                volley.push_back(laser->WaitForDisappearedTask(cancel));
            }
            // Spaces the shots by RepeatTime frames; the delay also follows the last laser, before
            // the volley is waited for.
            co_await DelayFrameByActionDeltaTime(levelParams ? levelParams->RepeatTime() : 0.0f, cancel);
        }
        // Every beam must have disappeared before the cool time starts, so one long-lived beam
        // delays the next volley.
        for (engine::Task<void>& task : volley)
            co_await task;
        co_await DelayFrameByActionDeltaTime(levelParams ? levelParams->CoolTime() : 0.0f, cancel);
    }
}
