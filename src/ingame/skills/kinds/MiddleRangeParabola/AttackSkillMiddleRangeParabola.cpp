/*
 * Flies a shell to a target point and leaves a damaging area where it lands. Setup fixes direction
 * and distance, Play turns them into a flight time and starts the flight, and the flight task ends
 * by switching on the shell's collider, creating the area and releasing the shell. The shell's own
 * transform moves in a straight line while only its image rises and falls. The area then runs its
 * own task: it hits for its life time, fades out and goes. Shells are reused, so Setup has to come
 * before Play each time.
 */
#include "ingame/skills/kinds/MiddleRangeParabola/AttackSkillMiddleRangeParabola.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/MiddleRangeParabola/PlayerSkillProcessMiddleRangeParabola.h"

namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

// --- The shell.

AttackSkillMiddleRangeParabola::ExtraParam AttackSkillMiddleRangeParabola::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    // Without versatile values the scale stays at the struct's default.
    ExtraParam param;
    if (const auto* versatile = levelParams.VersatileParams())
        param.ExplosionScale = versatile->RateOrZero(static_cast<int>(VersatileIndex::ExplosionScale));
    return param;
}

// Needs non-null parameters, as they are dereferenced here. Speed is per second at this point;
// Play may still change it to fit the flight time.
void AttackSkillMiddleRangeParabola::Setup(int playerId, engine::Vector3 start, engine::Vector3 target,
                                           const ::Skill::LevelParams* param, float attackPower,
                                           float shieldDamageRate) {
    length = (target - start).magnitude();
    const float angle = MathMisc::CalcAngle(target - start);
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, angle, true, true, false,
                                 false, nullptr, nullptr, false);
    direction = MathMisc::AngleToDirection(angle);
    speed = param->SpeedRate();
    extraParam = CreateExtraParam(*param);
    // The shell must not hit anything on its way; AttackAsync switches the collider on at landing.
    EnableDamageCollider(false);
}

// Returns a reused shell to its resting state. The collider goes back on here, and the next Setup
// turns it off again for the flight.
void AttackSkillMiddleRangeParabola::Reset() {
    AttackSkillCommonBase::Reset();
    originalImagePosition = engine::Vector3::zero;
    direction = engine::Vector3::zero;
    speed = 0.0f;
    totalTimer = 0.0f;
    length = 0.0f;
    extraParam = {};
    EnableDamageCollider(true);
}

// A shell without a collider is accepted and simply does nothing here.
void AttackSkillMiddleRangeParabola::EnableDamageCollider(bool enabled) {
    if (CommonAdditionalCollider* collider = damageCollider.Get()) collider->EnableCollider(enabled);
}

void AttackSkillMiddleRangeParabola::Play() {
    AttackSkillCommonBase::Play();
    // The base Play can leave the shell released, in which case no flight may start.
    if (IsReleased()) return;
    // The arc is added to this resting position, so it has to be taken before the flight moves the
    // image.
    if (const engine::Transform* image = imageObject.Get()) originalImagePosition = image->localPosition();
    // Dividing by the shell's scale cancels it out: with ExplosionScale 3 and scale 2 the local
    // scale is 1.5, and 1.5 times 2 is 3 again. The test on scale keeps the division from meeting
    // 0.
    if (CommonAdditionalCollider* collider = damageCollider.Get(); collider && scale > 0.0f)
        collider->transform()->SetLocalScale(engine::Vector3::one * (extraParam.ExplosionScale / scale));
    // Flight time is counted in frames of a 60th of a second. Speed 12 is 0.2 a frame, so a length
    // of 6 takes 30 frames unless the minimum is higher. A speed of 0 takes the minimum and avoids
    // dividing by it.
    const float speedPerFrame = speed / 60.0f;
    totalTimer =
        speedPerFrame > 0.0f ? std::max(MinimumFlightFrames, length / speedPerFrame) : MinimumFlightFrames;
    // Recomputed so that a flight stretched to the minimum still ends on the target. Were the
    // minimum 10 frames, a length of 1 would get speed 6, or 0.1 a frame for 10 frames.
    speed = length / totalTimer * 60.0f;
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(IsNormalEvolved()
                                                ? Sound::SubSkill_EvolvedMiddleRangeParabola_Shoot
                                                : Sound::SubSkill_MiddleRangeParabola_Shoot);
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

// Moves the shell one step per FixedUpdate pass, the first step coming before any wait. Action
// time is added in frames, the same unit as totalTimer.
engine::Task<void> AttackSkillMiddleRangeParabola::AttackAsync(engine::CancellationToken cancel) {
    const float speedPerFrame = speed / 60.0f;
    float timer = 0.0f;
    for (;;) {
        const float dt = GetActionDT();
        timer += dt;
        transform()->SetPosition(transform()->position() + direction * (dt * speedPerFrame));
        if (engine::Transform* image = imageObject.Get()) {
            // Half a sine wave over the flight: 0 at the start, 1 halfway, where the image is
            // JumpingHeight up, and back to 0 at the end. The cap at 1 keeps a last step that runs
            // past totalTimer from pushing the image below its resting place.
            const float arc = std::sin(std::min(1.0f, timer / totalTimer) * std::numbers::pi_v<float>);
            image->SetLocalPosition(originalImagePosition + engine::Vector3(0.0f, JumpingHeight * arc, 0.0f));
        }
        // Tested after the move, so the final step is taken before landing.
        if (timer >= totalTimer) break;
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    // The collider needs a physics pass while it is on to register hits, hence the wait before the
    // shell goes.
    EnableDamageCollider(true);
    co_await YieldPausable(engine::PlayerLoopTiming::FixedUpdate, cancel);
    // Must come before Disappear, since the area is built from the shell's parameters, attack
    // values and tally.
    GenerateRangeAttack(transform()->position());
    Disappear();
}

// Lends the area for the shell's form and sets it up with the Bomb sub-effect. If the parameters,
// the manager or the lent object are missing, the shell ends without an area and without the
// explosion sound.
void AttackSkillMiddleRangeParabola::GenerateRangeAttack(engine::Vector3 centerPosition) {
    const Skill::LevelParams* areaParams = PlayerSkillProcessBase::SubEffect(
        *levelParams, static_cast<int>(PlayerSkillProcessMiddleRangeParabola::SubEffectIndex::Bomb));
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!areaParams || !manager) return;
    engine::GameObject* lent =
        manager->LendOrInstantiate(IsNormalEvolved() ? Loaded::AttackSkillEvolvedMiddleRangeParabolaAreaAttack
                                                     : Loaded::AttackSkillMiddleRangeParabolaAreaAttack,
                                   centerPosition, engine::Quaternion::identity, nullptr);
    auto* area =
        lent ? lent->GetComponentInChildren<AttackSkillMiddleRangeParabolaAreaAttack>(true) : nullptr;
    if (!area) return;
    area->Setup(PlayerId, areaParams, playerAttackPower, playerShieldDamageRate);
    // Its hits count for the shell's skill.
    area->hitTally = hitTally;
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(IsNormalEvolved()
                                                ? Sound::SubSkill_EvolvedMiddleRangeParabola_Explosion
                                                : Sound::SubSkill_MiddleRangeParabola_Explosion);
}

// --- The area.

void AttackSkillMiddleRangeParabolaAreaAttack::Setup(int playerId, const ::Skill::LevelParams* param,
                                                     float attackPower, float shieldDamageRate) {
    // The area stays where it was lent, so its angle is a plain 0.
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 false, nullptr, nullptr, false);
}

void AttackSkillMiddleRangeParabolaAreaAttack::Play() {
    AttackSkillCommonBase::Play();
    // As with the shell, a release during the base Play means no task may start.
    if (IsReleased()) return;
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(IsNormalEvolved()
                                                ? Sound::SubSkill_EvolvedMiddleRangeParabola_AppearDamageRoad
                                                : Sound::SubSkill_MiddleRangeParabola_AppearDamageRoad);
}

// True only between the two SetEnabled calls of AttackAsync, so an area that is fading out no
// longer counts as hitting.
bool AttackSkillMiddleRangeParabolaAreaAttack::IsHitting() const {
    const engine::Collider2D* collider = hitCollider.Get();
    return !IsReleased() && collider && collider->enabled();
}

// Looks the collider up again after the wait instead of keeping the pointer, as it may have gone
// meanwhile. Hits stop before the fade begins, and Disappear waits until the fade has had its
// time.
engine::Task<void> AttackSkillMiddleRangeParabolaAreaAttack::AttackAsync(engine::CancellationToken cancel) {
    if (engine::Collider2D* collider = hitCollider.Get()) collider->SetEnabled(true);
    co_await DelayFrameByActionDeltaTime(lifeTime, cancel);
    if (engine::Collider2D* collider = hitCollider.Get()) collider->SetEnabled(false);
    if (engine::SpriteAnimator* fade = animator.Get()) fade->SetTrigger(endHash);
    co_await DelaySecondByActionDeltaTime(FadeOutDuration, cancel);
    Disappear();
}
