/*
 * Heals other players by beams sent from a light ball. The ball waits for its owner to have
 * control and for players in range, fires a volley of lasers through the process, and starts its
 * cooldown once they have disappeared. Each laser runs three loops side by side: one stretches the
 * beam and drops a lost target, one finds the next target and launcher, and one heals at
 * intervals. They work together through currentTargetPlayer alone, where null means that a target
 * is wanted.
 */
#include "ingame/skills/kinds/FocusHeal/AttackSkillFocusHeal.h"

#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/FocusHeal/PlayerSkillProcessFocusHeal.h"

namespace {

// Every device shows the heal objects of every player.
void FocusHealFullyVisible(AttackSkillObject& object) {
    object.baseAlpha = 1.0f;
    object.DisableSubSkillRenderers = true;
}

// Without parameters the extra values are the defaults, so both Setup methods can read them
// without a check of their own.
PlayerSkillProcessFocusHeal::ExtraParam FocusHealExtra(const ::Skill::LevelParams* param) {
    return param ? PlayerSkillProcessFocusHeal::CreateExtraParam(*param)
                 : PlayerSkillProcessFocusHeal::ExtraParam{};
}

}  // namespace

void AttackSkillFocusHealLaser::Setup(int playerId, const ::Skill::LevelParams* param, engine::Vector3,
                                      PlayerSkillProcessFocusHeal* process, ::Player* targetPlayer,
                                      int healValue, engine::CancellationToken cancellation) {
    const PlayerSkillProcessFocusHeal::ExtraParam extra = FocusHealExtra(param);
    SetupBeam(playerId, param, 0.0f, 0.0f, extra.LightBallScaleRate, std::move(cancellation));
    skillProcesser = engine::ObjectRef<PlayerSkillProcessFocusHeal>(process);
    currentTargetPlayer = engine::ObjectRef<::Player>(targetPlayer);
    // The heal amount is fixed at setup and handed to CalcHealHpFromMaxHp with each heal.
    fixedHealValue = healValue;
    laserMaxRange = extra.LaserMaxRange;
    minimumShotFrame = extra.MinimumShotFrame;
    FocusHealFullyVisible(*this);
}

void AttackSkillFocusHealLaser::Reset() {
    AttackSkillFocusBeamBase::Reset();
    skillProcesser = nullptr;
    currentTargetPlayer = nullptr;
    fixedHealValue = 0;
    laserMaxRange = minimumShotFrame = 0.0f;
    targetPlayerList.clear();
    sortedTargetPlayerList.clear();
}

void AttackSkillFocusHealLaser::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    const ::Player* target = currentTargetPlayer.Get();
    engine::Transform* launcher = target ? FreeLauncherNear(*target) : nullptr;
    // A laser needs both a target and a launcher to hang on; lacking either it disappears before a
    // loop starts.
    if (!launcher) {
        Disappear();
        return;
    }
    targetPlayerList.clear();
    sortedTargetPlayerList.clear();
    // Saved before the beam is hung on the launcher and stretched, so it is the scale the laser
    // started with.
    originalScale = transform()->localScale();
    HangOn(*launcher, engine::Vector3::zero);
    SetLaserShown(true);
    // All three loops get the same linked token, so one cancellation stops them together.
    const engine::CancellationToken linked = LinkSyncCancellation();
    TargetWatchDogAsync(linked).Forget();
    SyncLaserAsync(linked).Forget();
    HealAsync(linked).Forget();
    // The first buff is added here directly; later ones come through ActivateLaserEffect when the
    // beam is shown again.
    if (IsNormalEvolved()) AddEvolvedInGameBuff();
}

// A target is lost when it is gone, dead or beyond laserMaxRange of the launcher, or of the beam
// itself when it has no parent. Squared lengths spare a root: with a range of 5, an offset of (3,
// 4) gives 25 and is kept, while (4, 4) gives 32 and is lost.
bool AttackSkillFocusHealLaser::IsTargetLost() const {
    const ::Player* target = currentTargetPlayer.Get();
    if (!target || target->IsDead()) return true;
    const engine::Transform* launcher = transform()->parent();
    const engine::Vector3 from = launcher ? launcher->position() : transform()->position();
    return (target->GetCenterPosition() - from).sqrMagnitude() > laserMaxRange * laserMaxRange;
}

engine::Transform* AttackSkillFocusHealLaser::FreeLauncherNear(const ::Player& player) const {
    return GetLaserLauncherTransform(player.GetCenterPosition());
}

void AttackSkillFocusHealLaser::ActivateLaserEffect(bool isActive) {
    // SyncLaserAsync calls this on each pass with a target, so the buff depends on what
    // SetLaserShown returns and is not added on every call.
    if (SetLaserShown(isActive) && isActive && IsNormalEvolved()) AddEvolvedInGameBuff();
}

void AttackSkillFocusHealLaser::AddEvolvedInGameBuff() {
    PlayerSkillProcessFocusHeal* process = skillProcesser.Get();
    if (!process || !levelParams) return;
    const InGameBuffDefs::Kind buff = levelParams->PlayerInGameBuffId();
    // The target and the owner are checked separately, so either still gets the buff when the
    // other has gone.
    if (::Player* target = currentTargetPlayer.Get()) process->AddInGameBuff(*target, buff);
    if (::Player* owner = Player()) process->AddInGameBuff(*owner, buff);
}

void AttackSkillFocusHealLaser::HealCurrentTargetPlayer() {
    ::Player* target = currentTargetPlayer.Get();
    // Only the device on which the target is the local player applies the heal, so the same beam
    // shown on several devices does not heal several times. A target at full HP is skipped and not
    // counted.
    if (!target || !levelParams || target->statuses.CurrentHp() == target->statuses.MaxHp ||
        !target->IsLocalPlayer())
        return;
    const ::Player* owner = Player();
    if (!owner) return;
    // The owner does the calculation, but from the target's MaxHp, since the target is the one
    // healed.
    target->HealHp(owner->CalcHealHpFromMaxHp(::Player::HealType::Common, target->statuses.MaxHp,
                                              levelParams->EffectiveRate(), fixedHealValue, true),
                   PlayerId);
    if (PlayerSkillProcessFocusHeal* process = skillProcesser.Get()) process->CountHeal();
}

engine::Task<void> AttackSkillFocusHealLaser::SyncLaserAsync(engine::CancellationToken cancel) {
    for (;;) {
        while (!currentTargetPlayer.Get())
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (IsTargetLost()) {
            // The beam stays for minimumShotFrame after the loss. The target is dropped afterwards
            // even if it came back into range meanwhile.
            co_await DelayFrameByActionDeltaTime(minimumShotFrame, cancel);
            ActivateLaserEffect(false);
            // Clearing the target is the signal on which TargetWatchDogAsync starts its search.
            currentTargetPlayer = nullptr;
            continue;
        }
        // IsTargetLost has just returned false, so the target exists here.
        StretchTo(currentTargetPlayer.Get()->GetCenterPosition());
        ActivateLaserEffect(true);
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> AttackSkillFocusHealLaser::TargetWatchDogAsync(engine::CancellationToken cancel) {
    for (;;) {
        for (;;) {
            const PlayerSkillProcessFocusHeal* process = skillProcesser.Get();
            const engine::Transform* launcher = transform()->parent();
            // The search runs only while no target is held, and measures from the launcher the
            // beam hangs on. The front() below relies on GetTargetPlayerList returning true only
            // with at least one player in the list.
            if (!currentTargetPlayer.Get() && process && launcher &&
                process->GetTargetPlayerList(launcher->position(), laserMaxRange, targetPlayerList)) {
                PlayerSkillProcessFocusHeal::SortTargetPlayerListByDistance(
                    launcher->position(), targetPlayerList, sortedTargetPlayerList);
                break;
            }
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        }
        ::Player* nearest = sortedTargetPlayerList.front();
        currentTargetPlayer = engine::ObjectRef<::Player>(nearest);
        // The new target may lie on another side of the ball, so a launcher near it is chosen
        // afresh.
        engine::Transform* launcher = FreeLauncherNear(*nearest);
        if (!launcher) co_return;
        transform()->SetParent(launcher, false);
        // Puts the beam's origin exactly on its new launcher.
        transform()->SetLocalPosition(engine::Vector3::zero);
    }
}

engine::Task<void> AttackSkillFocusHealLaser::HealAsync(engine::CancellationToken cancel) {
    for (;;) {
        // The first heal waits for the next FixedUpdate pass, and so does each one after the
        // interval.
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        // While the target is lost this checks on every pass, so a new target is healed as soon as
        // it is found, provided that the interval has run out.
        while (IsTargetLost())
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        HealCurrentTargetPlayer();
        // The interval belongs to the laser, not to the target: with 30 frames, a change of target
        // after 10 still leaves 20 to wait.
        co_await DelayFrameByActionDeltaTime(static_cast<float>(repeatHitFrame), cancel);
    }
}

void AttackSkillFocusHealLightBall::Setup(int playerId, const ::Skill::LevelParams* param,
                                          PlayerSkillProcessFocusHeal* process, float positionAngle) {
    const PlayerSkillProcessFocusHeal::ExtraParam extra = FocusHealExtra(param);
    SetupLightBall(playerId, param, extra.LightBallOffset, positionAngle, extra.LightBallScaleRate);
    skillProcesser = engine::ObjectRef<PlayerSkillProcessFocusHeal>(process);
    laserCount = extra.LaserCount;
    laserMaxRange = extra.LaserMaxRange;
    FocusHealFullyVisible(*this);
}

// Clears the process reference, limits and lists, so that a reused ball starts without targets or
// lasers of its last use.
void AttackSkillFocusHealLightBall::Reset() {
    skillProcesser = nullptr;
    laserCount = 0;
    laserMaxRange = 0.0f;
    targetPlayerList.clear();
    sortedTargetPlayerList.clear();
    generatedFocusHealLaserList.clear();
    AttackSkillFocusLightBallBase::Reset();
}

void AttackSkillFocusHealLightBall::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    PlaceLightBall();
    targetPlayerList.clear();
    sortedTargetPlayerList.clear();
    generatedFocusHealLaserList.clear();
    // Runs until the ball is released or its owner is destroyed or dies.
    AttackLoopAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

void AttackSkillFocusHealLightBall::Release() {
    generatedFocusHealLaserList.clear();
    AttackSkillFocusLightBallBase::Release();
}

engine::Task<void> AttackSkillFocusHealLightBall::AttackLoopAsync(engine::CancellationToken cancel) {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    for (;;) {
        for (;;) {
            const ::Player* owner = Player();
            // Each volley waits until the owner can be controlled; the ball is switched on only
            // after that.
            if (owner && owner->CanUserControl()) break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        }
        SetActiveLightBall(true);
        for (;;) {
            const PlayerSkillProcessFocusHeal* process = skillProcesser.Get();
            if (process &&
                process->GetTargetPlayerList(transform()->position(), laserMaxRange, targetPlayerList))
                break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        }
        PlayerSkillProcessFocusHeal::SortTargetPlayerListByDistance(transform()->position(), targetPlayerList,
                                                                    sortedTargetPlayerList);
        if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
            sound->RequestPlayInGamePlayerSound(IsNormalEvolved() ? Sound::SubSkill_EvolvedFocusHeal_Shoot
                                                                  : Sound::SubSkill_FocusHeal_Shoot);
        generatedFocusHealLaserList.clear();
        // The volley spans several waits in which a player may go, so it works on references to
        // the players sorted at its start. One that has gone gives null and its shot is skipped.
        std::vector<engine::ObjectRef<::Player>> targets(sortedTargetPlayerList.begin(),
                                                         sortedTargetPlayerList.end());
        std::vector<engine::Task<void>> volley;
        for (int i = 0; i < laserCount; ++i) {
            // Lasers beyond the number of targets go to the nearest one: five lasers and two
            // targets give the indices 0, 1, 0, 0, 0. Index 0 needs a list that is not empty.
            const std::size_t at =
                static_cast<std::size_t>(i) < targets.size() ? static_cast<std::size_t>(i) : 0;
            // Looked up for each shot because the process may go during the wait between shots;
            // the loop then ends.
            PlayerSkillProcessFocusHeal* process = skillProcesser.Get();
            if (!process) co_return;
            if (::Player* target = targets[at].Get())
                if (AttackSkillFocusHealLaser* laser =
                        process->GenerateLaserSingle(*target, transform()->position(), cancel)) {
                    laser->LaserLauncherObjectList = Launchers();
                    volley.push_back(laser->WaitForDisappearedTask(cancel));
                    generatedFocusHealLaserList.emplace_back(laser);
                }
            // Also waited when a shot was skipped, so the rhythm of the volley stays the same.
            co_await DelayFrameByActionDeltaTime(levelParams ? levelParams->RepeatTime() : 0.0f, cancel);
        }
        // Waits for the lasers one after another; those already gone do not hold it up, so
        // CoolTime starts once the last has disappeared.
        for (engine::Task<void>& task : volley)
            co_await task;
        generatedFocusHealLaserList.clear();
        co_await DelayFrameByActionDeltaTime(levelParams ? levelParams->CoolTime() : 0.0f, cancel);
    }
}
