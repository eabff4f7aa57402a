/*
 * Runs a placed kettle that shows one pose at a time and fires the attack it is asked for. Setup
 * and Play prepare it; ActivateAttackAsync then marks the attack in crurrentAttackKind, hides the
 * idle pose and awaits one firing coroutine, which takes its start point from the pose's emitter.
 * An evolved kettle can also run a parabola stream beside these attacks, started in Play. The
 * firing coroutines go through the Generate methods, which lend an object, set it up and hand it
 * the kettle's hit tally. Parabola bullets call back on landing, and GeneratePond leaves a pond
 * there.
 */
#include "ingame/skills/kinds/Kettle/AttackSkillKettle.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Kettle/AttackSkillKettleShots.h"
#include "ingame/skills/kinds/Kettle/PlayerSkillProcessKettle.h"

namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Pose = AttackSkillKettle::AttackKind;

// The lists are indexed by the value of the attack kind. A list too short for a kind yields null
// instead of reading past its end, and the AttackInfo methods accept null.
template <class T>
T* PoseOf(const std::vector<engine::ObjectRef<T>>& list, Pose kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < list.size() ? list[index].Get() : nullptr;
}

// The versatile parameters of the attack params when they hold exactly `count` entries.
const MasterDataParamReaders::ColonParamsParser* VersatileOfCount(const Skill::LevelParams* params,
                                                                  int count) {
    // The count has to match exactly: a set with more or fewer entries is treated like none, so
    // that no value is read from a layout meant for another pattern.
    const auto* versatile = params ? params->VersatileParams() : nullptr;
    return versatile && versatile->Count == count ? versatile : nullptr;
}

}  // namespace

// --- Poses.

engine::Vector3 AttackSkillKettle::AttackInfo::GetEmitterPosition() const {
    // A pose without an emitter gives the world origin, so callers get a usable vector without a
    // check.
    return emitterTransform ? emitterTransform->position() : engine::Vector3::zero;
}

void AttackSkillKettle::AttackInfo::SetActive(bool active) const {
    if (effectObject && effectObject->activeSelf() != active) effectObject->SetActive(active);
}

void AttackSkillKettle::AttackInfo::SetTrigger(const char* trigger) const {
    if (animator) animator->SetTrigger(trigger);
}

// Builds a fresh set of pointers on each call. The coroutines call it again after their waits
// instead of keeping pointers that might have gone stale.
AttackSkillKettle::AttackInfo AttackSkillKettle::Info(AttackKind kind) const {
    return {PoseOf(poseObjects, kind), PoseOf(poseEmitters, kind), PoseOf(poseAnimators, kind)};
}

void AttackSkillKettle::ShowPoses(AttackKind shown) const {
    // All four poses are visited, so whatever was showing before, no pose but the given one stays
    // active.
    for (AttackKind kind : {Pose::None, Pose::Attack1, Pose::Attack2, Pose::Attack3})
        Info(kind).SetActive(kind == shown);
}

// --- Use.

void AttackSkillKettle::Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                              float playerShieldDamageRate, int order) {
    AttackSkillKettleCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f,
                                         false, true, false, false, 0.0f, nullptr, false);
    // Param is dereferenced here and must not be null. The radius later limits the target search
    // of the rapid fire, the parabola shots and the stream.
    attackRadius = PlayerSkillProcessKettle::CreateExtraParam(*param).AttackRadius;
    requreApplyShotAngle = false;
    kettleOrder = order;
    // Stays false until the end of Play; ActivateAttackAsync waits for it and SetFollowVelocity
    // ignores calls until then.
    isInitialized = false;
}

void AttackSkillKettle::Reset() {
    currentAttackResult = AttackResult::Success;
    attackRadius = 0.0f;
    isInitialized = false;
    skillProcesser = nullptr;
    crurrentAttackKind = AttackKind::None;
    // Only lets go of the beam; ending it is done in Disappear.
    generatedInjectionAttackObject = nullptr;
    AttackSkillKettleCommonBullet::Reset();
}

void AttackSkillKettle::Play() {
    AttackSkillKettleCommonBullet::Play();
    // The base Play can release the kettle, and no coroutine may be started on a released one.
    if (IsReleased()) return;
    ShowPoses(AttackKind::None);
    const ::Player* owner = Player();
    // The processer sits on the owner's game object. It stays null without an owner, which the
    // rapid fire and the stream handle by waiting.
    skillProcesser = owner ? owner->gameObject()->GetComponent<PlayerSkillProcesser>() : nullptr;
    crurrentAttackKind = AttackKind::None;
    if (!IsNormalEvolved()) ReverseDirection(false, true);
    const int stream = static_cast<int>(PlayerSkillProcessKettle::EvolvedSubEffectIndex::Parabora);
    // The stream uses its params without a null check, so the sub-effect is tested before the task
    // is started.
    if (IsNormalEvolved() && levelParams->CanUseSubEffectIndex(stream))
        ParabolaStreamAsync(PlayerSkillProcessBase::SubEffect(*levelParams, stream),
                            CancelByReleaseSelfOrDestroyPlayerOrDie())
            .Forget();
    PauseGuardAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    PlayKettleSound(IsNormalEvolved() ? Sound::SubSkill_EvolvedKettle_SetKettle
                                      : Sound::SubSkill_Kettle_SetKettle);
    // Set last, so an attack that was requested early starts only after the poses and the
    // processer are in place.
    isInitialized = true;
}

void AttackSkillKettle::Disappear() {
    // A beam is an object of its own and would outlast the kettle, so it is ended first, while the
    // reference still stands.
    if (isInitialized)
        if (AttackSkillKettleInjection* beam = generatedInjectionAttackObject.Get()) beam->Disappear();
    AttackSkillKettleCommonBullet::Disappear();
}

void AttackSkillKettle::SetFollowVelocity(engine::Vector3 velocity) {
    // Before Play has finished the velocity is dropped, not stored; the caller has to send it
    // again.
    if (!isInitialized) return;
    if (engine::Rigidbody2D* body = rigidbody2d.Get())
        body->SetVelocity(engine::Vector2(velocity.x, velocity.y));
}

void AttackSkillKettle::PlayKettleSound(Sound kind) const {
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper()) sound->RequestPlayInGamePlayerSound(kind);
}

void AttackSkillKettle::PassTally(AttackSkillObject& object) const {
    // Called once a lent object has been set up, so that bullets, ponds and beams carry the
    // kettle's tally.
    object.hitTally = hitTally;
}

// SetFollowVelocity does not look at the pause, so a velocity set earlier would go on moving the
// kettle through it. This loop runs beside the attacks until the token is cancelled and zeroes the
// body at the end of the fixed step.
engine::Task<void> AttackSkillKettle::PauseGuardAsync(engine::CancellationToken cancel) {
    for (;;) {
        if (engine::Rigidbody2D* body = rigidbody2d.Get();
            body && IsPause() && body->velocity() != engine::Vector2::zero)
            body->SetVelocity(engine::Vector2::zero);
        co_await engine::Yield(engine::PlayerLoopTiming::LastFixedUpdate, cancel);
    }
}

// --- One attack.

engine::Task<void> AttackSkillKettle::ActivateAttackAsync(AttackKind targetAttackKind,
                                                          const ::Skill::LevelParams* attackParam,
                                                          engine::CancellationToken cancel) {
    // One attack at a time: a request for None, or one made during a running attack, returns at
    // once and leaves currentAttackResult as it is.
    if (targetAttackKind == AttackKind::None || crurrentAttackKind != AttackKind::None) co_return;
    // Setup may have run without Play; firing now would find no processer and the wrong pose.
    if (!isInitialized) co_await engine::WaitUntil([this] { return isInitialized; }, cancel);
    crurrentAttackKind = targetAttackKind;
    Info(AttackKind::None).SetActive(false);
    // Success is assumed from the start; during an attack only EndWithNoTarget replaces it.
    currentAttackResult = AttackResult::Success;
    const bool evolved = IsNormalEvolved();
    switch (targetAttackKind) {
        case AttackKind::Attack1:
            co_await RapidFireAsync(attackParam, cancel);
            break;
        // The second attack is the one whose pattern differs by evolution: a ring of bullets when
        // evolved, lobbed shots otherwise. The other two use the same coroutine for both and
        // switch inside it.
        case AttackKind::Attack2:
            if (evolved)
                co_await OmnidirectionAsync(attackParam, cancel);
            else
                co_await ParabolaAsync(attackParam, cancel);
            break;
        // Only Attack3 is left here, as None was turned away above.
        default:
            co_await InjectionAsync(attackParam, cancel);
            break;
    }
    // Reached after a full attack and after one cut short for lack of a target. In the second case
    // the kind is already None, and the idle pose still has to be shown again.
    crurrentAttackKind = AttackKind::None;
    Info(AttackKind::None).SetActive(true);
}

void AttackSkillKettle::EndWithNoTarget() {
    // The pose has to be hidden before the kind is cleared; afterwards the lookup would give the
    // idle pose and leave the attack pose showing.
    Info(crurrentAttackKind).SetActive(false);
    crurrentAttackKind = AttackKind::None;
    currentAttackResult = AttackResult::NoTargetEnemy;
}

engine::Task<void> AttackSkillKettle::RapidFireAsync(const ::Skill::LevelParams* attackParam,
                                                     engine::CancellationToken cancel) {
    const bool evolved = IsNormalEvolved();
    float spin = 0.0f;
    if (evolved) {
        // Only the evolved attack needs versatile params, for its spin. With the wrong count it
        // ends before its pose is shown, and the result stays Success.
        const auto* versatile = VersatileOfCount(attackParam, 2);
        if (!versatile) co_return;
        spin = versatile->RateOrZero(PatternValueIndex);
    }
    const AttackKind poseKind = crurrentAttackKind;
    Info(poseKind).SetActive(true);
    // Triggered once for the whole burst; the other patterns set the trigger again for each shot.
    Info(poseKind).SetTrigger(shotTriggerHash);
    for (int shot = 0; shot < attackParam->SkillNum(); ++shot) {
        // The reference can be empty when Play found no owner, and it is dereferenced right below.
        if (!skillProcesser)
            co_await engine::WaitUntil([this] { return static_cast<bool>(skillProcesser); }, cancel);
        // Searched again for each shot, so the burst follows a moving target. If none is left
        // halfway, the attack ends there and the remaining shots are dropped.
        const PlayerSkillProcesser::TargetPosition target =
            skillProcesser->GetSkillTargetPosition(attackRadius);
        if (!target.found) {
            EndWithNoTarget();
            co_return;
        }
        const engine::Vector3 spout = Info(poseKind).GetEmitterPosition();
        const float angle = MathMisc::CalcAngle(spout, target.position);
        // The aim is taken at the spout and the start is then pushed along it: with a target
        // straight to the right and an offset of 1, the bullet starts 1 unit right of the spout.
        const engine::Vector3 start =
            spout + MathMisc::AngleToDirection(angle) * attackParam->ForwardPositionOffset();
        if (evolved)
            PlayKettleSound(Sound::SubSkill_EvolvedKettle_ShootGreenOnionBullet);
        else if (kettleOrder == 1)
            PlayKettleSound(Sound::SubSkill_Kettle_RapidShootHotWaterBullet);
        // The evolved bullet spins and passes walls; the plain one flies without spin and ends at
        // a wall.
        GenerateRapidFireBullet(evolved ? Loaded::AttackSkillEvolvedKettleRapidFireBullet
                                        : Loaded::AttackSkillKettleRapidFireBullet,
                                attackParam, start, angle, evolved ? spin : 0.0f, !evolved);
        // The wait follows the last shot too, so the pose stays up for one more RepeatTime.
        co_await DelayFrameByActionDeltaTime(attackParam->RepeatTime(), cancel);
    }
    Info(poseKind).SetActive(false);
}

engine::Task<void> AttackSkillKettle::ParabolaAsync(const ::Skill::LevelParams* attackParam,
                                                    engine::CancellationToken cancel) {
    const AttackKind poseKind = crurrentAttackKind;
    Info(poseKind).SetActive(true);
    for (int shot = 0; shot < attackParam->SkillNum(); ++shot) {
        // Each shot draws its own random target in range, so a volley spreads over the enemies
        // instead of aiming at one.
        const auto [found, target] = CalcRandomSkillTargetPosition(attackRadius);
        if (!found) {
            EndWithNoTarget();
            co_return;
        }
        const engine::Vector3 spout = Info(poseKind).GetEmitterPosition();
        const float angle = MathMisc::CalcAngle(target - spout);
        const engine::Vector3 start =
            spout + MathMisc::AngleToDirection(angle) * attackParam->ForwardPositionOffset();
        Info(poseKind).SetTrigger(shotTriggerHash);
        PlayKettleSound(Sound::SubSkill_Kettle_ShootHotWaterBullet);
        // The distance is measured from the shifted start, where the flight begins: a target 5
        // units from the spout with an offset of 1 leaves 4. Measured from the spout, the bullet
        // would fly too far.
        GenerateParabolaBullet(Loaded::AttackSkillKettleParabolaBullet, attackParam, start, angle,
                               (target - start).magnitude());
        co_await DelayFrameByActionDeltaTime(attackParam->RepeatTime(), cancel);
    }
    Info(poseKind).SetActive(false);
}

engine::Task<void> AttackSkillKettle::OmnidirectionAsync(const ::Skill::LevelParams* attackParam,
                                                         engine::CancellationToken cancel) {
    // No target is looked for, so this attack fires with nobody in range and cannot end as
    // NoTargetEnemy.
    const AttackKind poseKind = crurrentAttackKind;
    Info(poseKind).SetActive(true);
    for (int shot = 0; shot < attackParam->SkillNum(); ++shot) {
        Info(poseKind).SetTrigger(shotTriggerHash);
        GenerateOmnidireionBulletMulti(Loaded::AttackSkillEvolvedKettleOmnidirection, attackParam);
        co_await DelayFrameByActionDeltaTime(attackParam->RepeatTime(), cancel);
    }
    Info(poseKind).SetActive(false);
}

engine::Task<void> AttackSkillKettle::InjectionAsync(const ::Skill::LevelParams* attackParam,
                                                     engine::CancellationToken cancel) {
    const auto* versatile = VersatileOfCount(attackParam, 2);
    if (!versatile) co_return;
    // The same position that holds the spin for the evolved rapid fire holds the beam's greatest
    // length here.
    const float maxLength = versatile->RateOrZero(PatternValueIndex);
    const bool evolved = IsNormalEvolved();
    const AttackKind poseKind = crurrentAttackKind;
    Info(poseKind).SetActive(true);
    for (int shot = 0; shot < attackParam->SkillNum(); ++shot) {
        // There is no aim angle in this attack, so the offset simply raises the start above the
        // emitter.
        const engine::Vector3 start = Info(poseKind).GetEmitterPosition() +
                                      engine::Vector3(0.0f, attackParam->ForwardPositionOffset(), 0.0f);
        Info(poseKind).SetTrigger(shotTriggerHash);
        if (kettleOrder == 1)
            PlayKettleSound(evolved ? Sound::SubSkill_EvolvedKettle_HotWaterInjection
                                    : Sound::SubSkill_Kettle_HotWaterInjection);
        if (AttackSkillKettleInjection* beam = GenerateInjectionAttack(
                evolved ? Loaded::AttackSkillEvolvedKettleInjection : Loaded::AttackSkillKettleInjection,
                attackParam, start, Info(poseKind).emitterTransform, maxLength)) {
            // Kept so that Disappear can end the beam together with the kettle.
            generatedInjectionAttackObject = beam;
            // The next shot depends on the beam's end, not on a fixed time. If no beam was lent,
            // the end trigger and both waits below still run.
            co_await AwaitBeamAsync(beam->WaitForDisappearedTask());
        }
        Info(poseKind).SetTrigger(endTriggerHash);
        // Gives the pose time to play its ending before the next shot sets the shot trigger again.
        co_await DelayFrameByActionDeltaTime(InjectionEndFrame, cancel);
        generatedInjectionAttackObject = nullptr;
        co_await DelayFrameByActionDeltaTime(attackParam->RepeatTime(), cancel);
    }
    Info(poseKind).SetActive(false);
}

// Repeats volleys beside the attacks until the token is cancelled, without touching
// crurrentAttackKind or the attack result.
engine::Task<void> AttackSkillKettle::ParabolaStreamAsync(const ::Skill::LevelParams* streamParam,
                                                          engine::CancellationToken cancel) {
    for (;;) {
        // Yields at the head of each cycle, so the loop cannot turn without a break when SkillNum
        // is 0 and the other waits end at once.
        co_await YieldPausable(cancel);
        // Asked once per volley: an attack that becomes impossible after this point does not stop
        // the shots still to come.
        co_await engine::WaitUntil(
            [this] {
                const PlayerSkillProcesser* host = skillProcesser.Get();
                return !IsPause() && host && host->IsPossibleSkillAttack();
            },
            cancel);
        for (int shot = 0; shot < streamParam->SkillNum(); ++shot) {
            std::pair<bool, engine::Vector3> target;
            // Where ParabolaAsync gives up without a target, the stream waits for one. The lambda
            // writes to target by reference, which holds because the variable lives in the
            // coroutine's frame across the wait.
            co_await engine::WaitUntil(
                [this, &target] {
                    // The action pause holds the stream too.
                    if (IsPause()) return false;
                    target = CalcRandomSkillTargetPosition(attackRadius);
                    return target.first;
                },
                engine::PlayerLoopTiming::FixedUpdate, cancel);
            // Takes the emitter of whichever pose is showing now, the idle one included, since
            // attacks come and go while the stream runs.
            const engine::Vector3 spout = Info(crurrentAttackKind).GetEmitterPosition();
            const float angle = MathMisc::CalcAngle(target.second - spout);
            const engine::Vector3 start =
                spout + MathMisc::AngleToDirection(angle) * streamParam->ForwardPositionOffset();
            PlayKettleSound(Sound::SubSkill_EvolvedKettle_ShootSoupStockBullet);
            GenerateParabolaBullet(Loaded::AttackSkillEvolvedKettleParabolaBullet, streamParam, start, angle,
                                   (target.second - start).magnitude());
            co_await DelayFrameByActionDeltaTime(streamParam->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(streamParam->CoolTime(), cancel);
    }
}

std::pair<bool, engine::Vector3> AttackSkillKettle::CalcRandomSkillTargetPosition(float limitRadius) {
    const ::Player* owner = Player();
    // The managers of now: a pooled kettle may have been made before the map's.
    const ManagerHolder managers;
    // The range is measured from the owner's centre, not from the kettle. The candidates go into a
    // member list, which is filled anew by each search, so no position may be kept by index
    // between calls.
    if (!owner || !PlayerSkillProcessBase::GetTargetPositionsInRange(managers, owner->GetCenterPosition(),
                                                                     limitRadius, targetCandidates))
        return {false, engine::Vector3::zero};
    // The upper bound has to be exclusive for the direct indexing: three candidates give 0, 1 or
    // 2.
    const int index = engine::Random::Range(0, static_cast<int>(targetCandidates.size()));
    return {true, targetCandidates[static_cast<std::size_t>(index)]};
}

// A beam whose wait is cancelled counts as ended, so the attack goes on to its end trigger and
// hides its pose. Other exceptions still pass through to the caller.
engine::Task<void> AttackSkillKettle::AwaitBeamAsync(engine::Task<void> disappeared) {
    try {
        co_await std::move(disappeared);
    } catch (const engine::OperationCanceledException&) {
    }
}

// --- Lending.

void AttackSkillKettle::GenerateRapidFireBullet(Loaded loaded, const ::Skill::LevelParams* attackParam,
                                                engine::Vector3 initialPosition, float shotAngle,
                                                float rotationSpeed, bool destroyByWall) {
    // Without a manager or a lent object the shot is silently left out; the caller has played its
    // sound already and keeps its rhythm.
    IngameManagerBase* manager = IngameManagerBase::Instance();
    auto* bullet =
        manager ? manager->LendOrInstantiate<AttackSkillKettleCommonBullet>(
                      loaded, initialPosition, engine::Quaternion::Euler(0.0f, 0.0f, shotAngle), nullptr)
                : nullptr;
    if (!bullet) return;
    const ::Player* owner = Player();
    // The facing is read at the moment of firing, so bullets of one burst can differ if the owner
    // turns. Without an owner the bullet is not mirrored.
    const bool mirrored = owner && owner->GetHorizontalDirection() == ::Player::HorizontalDirection::Left;
    bullet->Setup(PlayerId, attackParam, playerAttackPower, playerShieldDamageRate, shotAngle, destroyByWall,
                  true, true, mirrored, rotationSpeed, nullptr, false);
    PassTally(*bullet);
}

void AttackSkillKettle::GenerateParabolaBullet(Loaded loaded, const ::Skill::LevelParams* attackParam,
                                               engine::Vector3 initialPosition, float shotAngle,
                                               float distanceToTarget) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    auto* bullet = manager ? manager->LendOrInstantiate<AttackSkillKettleParabolaBullet>(
                                 loaded, initialPosition, engine::Quaternion::identity, nullptr)
                           : nullptr;
    if (!bullet) return;
    // The bullet can outlive the kettle, so the callback holds an ObjectRef instead of a bare
    // this; if the kettle is gone by the landing, no pond is made.
    engine::ObjectRef<AttackSkillKettle> self(this);
    bullet->Setup(PlayerId, attackParam, playerAttackPower, playerShieldDamageRate, shotAngle,
                  distanceToTarget, [self](AttackSkillObject& landed) {
                      if (AttackSkillKettle* kettle = self.Get()) kettle->GeneratePond(landed);
                  });
    PassTally(*bullet);
}

void AttackSkillKettle::GeneratePond(AttackSkillObject& landed) {
    const GameManager* game = GameManager::Instance();
    const ::Player* owner = Player();
    // The landing comes some time after the shot. By then the battle may have left the Gaming
    // state or the owner may be gone or inactive, and no pond may appear then.
    if (!game || game->battleContext.currentStateEventId.Value() != QuestStateEventId::Gaming || !owner ||
        !owner->gameObject()->activeInHierarchy())
        return;
    const bool evolved = IsNormalEvolved();
    // The pond sits at its own sub-effect index in each of the two enums, so the index has to
    // follow the evolution.
    const int pond = evolved ? static_cast<int>(PlayerSkillProcessKettle::EvolvedSubEffectIndex::Pond)
                             : static_cast<int>(PlayerSkillProcessKettle::SubEffectIndex::Pond);
    // Read from the kettle's own levelParams, not from those of the bullet that landed.
    const Skill::LevelParams* pondParams = PlayerSkillProcessBase::SubEffect(*levelParams, pond);
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!pondParams || !manager) return;
    // Played after the params are checked but before the lending, so it is heard even when no pond
    // object can be had.
    PlayKettleSound(evolved ? Sound::SubSkill_EvolvedKettle_ExplosionSoupStockBullet
                            : Sound::SubSkill_Kettle_ExplosionHotWaterBullet);
    auto* area = manager->LendOrInstantiate<AttackSkillKettlePond>(
        evolved ? Loaded::AttackSkillEvolvedKettlePond : Loaded::AttackSkillKettlePond,
        landed.transform()->position(), engine::Quaternion::identity, nullptr);
    if (!area) return;
    area->Setup(PlayerId, pondParams, playerAttackPower, playerShieldDamageRate);
    PassTally(*area);
}

AttackSkillKettleInjection* AttackSkillKettle::GenerateInjectionAttack(
    Loaded loaded, const ::Skill::LevelParams* attackParam, engine::Vector3 initialPosition,
    engine::Transform* emitterTransform, float maxBeamLength) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    auto* beam = manager ? manager->LendOrInstantiate<AttackSkillKettleInjection>(
                               loaded, initialPosition, engine::Quaternion::identity, nullptr)
                         : nullptr;
    if (!beam) return nullptr;
    // The beam gets the emitter's transform as well as the start point, and the caller gets the
    // beam back to await its end.
    beam->Setup(PlayerId, attackParam, playerAttackPower, playerShieldDamageRate, emitterTransform,
                maxBeamLength);
    PassTally(*beam);
    return beam;
}

void AttackSkillKettle::GenerateOmnidireionBulletMulti(Loaded loaded,
                                                       const ::Skill::LevelParams* attackParam) {
    // With the wrong count the volley is empty and silent, while OmnidirectionAsync goes on with
    // its triggers and waits.
    const auto* versatile = VersatileOfCount(attackParam, static_cast<int>(EvolvedVersatileIndex::Max));
    if (!versatile) return;
    const int count = versatile->IntOrZero(static_cast<int>(EvolvedVersatileIndex::BulletCount));
    const float spin = versatile->RateOrZero(static_cast<int>(EvolvedVersatileIndex::RotationSpeed));
    PlayKettleSound(Sound::SubSkill_EvolvedKettle_ShootShrimpBullet);
    for (int i = 0; i < count; ++i) {
        // Spreads the bullets evenly: a count of 8 gives 0, 45, 90 and so on to 315, never 360,
        // which would double the first. A count of 0 skips the loop and with it the division.
        const float angle = 360.0f / static_cast<float>(count) * static_cast<float>(i);
        // The ring is centred on the kettle itself, not on the pose's emitter as in the aimed
        // attacks.
        GenerateOmnidireionBulletSingle(loaded, attackParam,
                                        transform()->position() + MathMisc::AngleToDirection(angle) *
                                                                      attackParam->ForwardPositionOffset(),
                                        angle, spin);
    }
}

void AttackSkillKettle::GenerateOmnidireionBulletSingle(Loaded loaded,
                                                        const ::Skill::LevelParams* attackParam,
                                                        engine::Vector3 initialPosition, float shotAngle,
                                                        float rotationSpeed) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // Lent without rotation; the direction reaches the bullet only through the shot angle in
    // Setup, whereas the rapid-fire bullet is also turned when lent.
    auto* bullet = manager ? manager->LendOrInstantiate<AttackSkillEvolvedKettleShrimpBullet>(
                                 loaded, initialPosition, engine::Quaternion::identity, nullptr)
                           : nullptr;
    if (!bullet) return;
    bullet->Setup(PlayerId, attackParam, playerAttackPower, playerShieldDamageRate, shotAngle, rotationSpeed);
    PassTally(*bullet);
}
