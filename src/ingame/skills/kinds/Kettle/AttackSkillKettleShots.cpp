/*
 * Runs the flight, the standing time and the end of the objects the kettles lend. Each Setup fills
 * in the shared bullet base and then switches off its start flags as needed; each Play runs the
 * base first, stops if that released the object, and then starts tasks on a token that ends them
 * with it. The arcing bullet moves its own transform, the pond and the beam share one timed life
 * and fade, and the shrimp bullet leaves its speed to a VelocityKeeper.
 */
#include "ingame/skills/kinds/Kettle/AttackSkillKettleShots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ingame/core/Coordinate.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/skills/kinds/Kettle/AttackSkillPotShrimpBullet.h"

// --- The arcing bullet.

void AttackSkillKettleParabolaBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                            float playerAttackPower, float playerShieldDamageRate,
                                            float angle, float distance,
                                            AttackSkillObject::OnDisappeared onDisappeared) {
    // The base gets angle 0; the real angle stays in shotAngle, which FlightAsync reads.
    AttackSkillKettleCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f,
                                         true, true, false, false, 0.0f, std::move(onDisappeared), false);
    shotAngle = angle;
    distanceToTarget = distance;
    // With both flags off the base gives the body no velocity, which would add to the steps of
    // FlightAsync, and doesn't turn the object, which would tilt the hop away from upright.
    accelerateOnStart = false;
    requreApplyShotAngle = false;
}

void AttackSkillKettleParabolaBullet::Reset() {
    distanceToTarget = 0.0f;
    jumpingHeight = 0.0f;
    totalTimer = 0.0f;
    originalImagePosition = engine::Vector3::zero;
    AttackSkillKettleCommonBullet::Reset();
}

void AttackSkillKettleParabolaBullet::Play() {
    AttackSkillKettleCommonBullet::Play();
    if (IsReleased()) return;
    if (const engine::Transform* image = imageObject.Get()) originalImagePosition = image->localPosition();
    const float speedPerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(levelParams->SpeedRate());
    // At a SpeedRate of 6 the bullet covers 0.1 units a frame, so a distance of 6 takes 60 frames
    // and hops 1 unit high; 240 frames would give 4 and are cut to 2. A speed of 0 gives a total
    // of 0, which ends the flight on its first step instead of dividing by zero.
    totalTimer = speedPerFrame > 0.0f ? distanceToTarget / speedPerFrame : 0.0f;
    jumpingHeight = std::min(totalTimer / 60.0f, MaxJumpingHeight);
    FlightAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> AttackSkillKettleParabolaBullet::FlightAsync(engine::CancellationToken cancel) {
    const float speedPerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(levelParams->SpeedRate());
    const engine::Vector3 direction = MathMisc::AngleToDirection(shotAngle);
    float timer = 0.0f;
    for (;;) {
        const float dt = GetActionDT();
        timer += dt;
        transform()->SetPosition(transform()->position() + direction * (dt * speedPerFrame));
        // Of 60 frames, frame 30 gives 0.5 and the full height, frame 60 gives 1 and the rest
        // height again. Only the progress is capped: the last step of the position is taken whole
        // and can pass the distance slightly.
        const float progress = totalTimer > 0.0f ? std::min(timer / totalTimer, 1.0f) : 1.0f;
        if (engine::Transform* image = imageObject.Get())
            image->SetLocalPosition(
                originalImagePosition +
                engine::Vector3(0.0f, jumpingHeight * std::sin(progress * std::numbers::pi_v<float>), 0.0f));
        if (timer >= totalTimer) break;
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    // Goes through the normal disappearance, so the set-up's callback also learns of a shot that
    // flew its full distance.
    Disappear();
}

// --- The pond and the beam.

bool AttackSkillKettleFadingAttack::IsHitting() const {
    const engine::Collider2D* collider = attackCollider.Get();
    // False during the fade too, because LifeAndFadeAsync switches the collider off before it
    // starts.
    return !IsReleased() && collider && collider->enabled();
}

engine::Task<void> AttackSkillKettleFadingAttack::LifeAndFadeAsync(engine::CancellationToken cancel) {
    // A LifeTime of 120 gives 180 frames in all: the collider is on for the first 120, and the
    // picture fades harmlessly for the other 60.
    co_await DelayFrameByActionDeltaTime(lifeTime, cancel);
    if (engine::Collider2D* collider = attackCollider.Get()) collider->SetEnabled(false);
    if (engine::SpriteAnimator* fade = animator.Get()) fade->SetTrigger(endHash);
    co_await DelayFrameByActionDeltaTime(effectFadeFrame, cancel);
    Disappear();
}

void AttackSkillKettlePond::Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                                  float playerShieldDamageRate) {
    // Self-destruction is off because LifeAndFadeAsync ends the pond; an end at LifeTime would cut
    // off the fade.
    AttackSkillKettleCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f,
                                         false, true, false, false, 0.0f, nullptr, false);
    requreApplyShotAngle = false;
}

void AttackSkillKettlePond::Play() {
    AttackSkillKettleCommonBullet::Play();
    if (IsReleased()) return;
    // The last use left the collider off when its fade began, so a reused pond would hit nothing
    // without this.
    if (engine::Collider2D* collider = attackCollider.Get()) collider->SetEnabled(true);
    LifeAndFadeAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Vector3 AttackSkillKettleInjection::EmitterPositionTracker::GetAttackPosition(const ::Player&) {
    const engine::Transform* emitter = emitterTransform.Get();
    return (emitter ? emitter->position() : engine::Vector3::zero) + engine::Vector3(0.0f, shotOffset, 0.0f);
}

void AttackSkillKettleInjection::Setup(int playerId, const ::Skill::LevelParams* param,
                                       float playerAttackPower, float playerShieldDamageRate,
                                       engine::Transform* emitterTransform, float maxLength) {
    AttackSkillKettleCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f,
                                         false, true, false, false, 0.0f, nullptr, true);
    maxBeamLength = maxLength;
    // Straight up, the same angle the wall test is given. It replaces the 0 handed to the base, so
    // it has to come after that call.
    damageHitAngle = 90.0f;
    requreApplyShotAngle = false;
    // Without a spout (a peer's cast) the beam stands where it was lent.
    if (emitterTransform) {
        if (!ownEmitterTracker_) ownEmitterTracker_ = std::make_shared<EmitterPositionTracker>();
        ownEmitterTracker_->emitterTransform = engine::ObjectRef<engine::Transform>(emitterTransform);
        ownEmitterTracker_->shotOffset = param->ForwardPositionOffset();
        positionTrackable = ownEmitterTracker_;
    }
}

void AttackSkillKettleInjection::Reset() {
    maxBeamLength = 0.0f;
    AttackSkillKettleCommonBullet::Reset();
}

float AttackSkillKettleInjection::CalcBeamLengthRatio(engine::Vector3 startPosition, float beamAngle) const {
    const engine::Vector3 hit = IngameUtility::Coordinate::CalcWallHitPosition(startPosition, beamAngle);
    // With a maximum of 9, a wall 12 units up gives 9 / 3 = 3, and a wall 4.5 units up gives 1.5.
    const float length = std::min((hit - startPosition).magnitude(), maxBeamLength);
    return length / BeamVisualLength;
}

void AttackSkillKettleInjection::Play() {
    AttackSkillKettleCommonBullet::Play();
    if (IsReleased()) return;
    if (engine::Collider2D* collider = attackCollider.Get()) collider->SetEnabled(true);
    // Measured once here so that the beam doesn't wait for the first pass of WallWatchAsync to get
    // its length. A ratio of 0, from a wall right at the start or a maximum of 0, keeps the
    // present scale.
    if (const float ratio = CalcBeamLengthRatio(transform()->position(), 90.0f); ratio != 0.0f) {
        engine::Vector3 size = transform()->localScale();
        size.y = ratio;
        transform()->SetLocalScale(size);
    }
    LifeAndFadeAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    WallWatchAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> AttackSkillKettleInjection::WallWatchAsync(engine::CancellationToken cancel) {
    for (;;) {
        // A plain yield, unlike the wait in the arcing flight: the length is measured again on
        // each fixed pass, as the beam can move with its spout. The loop has no end of its own and
        // stops through the token.
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (const float ratio = CalcBeamLengthRatio(transform()->position(), 90.0f); ratio != 0.0f) {
            engine::Vector3 size = transform()->localScale();
            size.y = ratio;
            transform()->SetLocalScale(size);
        }
    }
}

// --- The shrimp bullet.

void AttackSkillEvolvedKettleShrimpBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                                 float playerAttackPower, float playerShieldDamageRate,
                                                 float shotAngle, float spin) {
    AttackSkillKettleCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate,
                                         shotAngle, false, true, true, false, spin, nullptr, false);
    // The keeper sets the velocity in Play, so the base must not set one as well.
    accelerateOnStart = false;
    requreApplyShotAngle = false;
    // Cleared first so that no keeper of an earlier use stays when there is no body; KeepLoopAsync
    // then ends on its first pass.
    velocityKeeper.reset();
    if (engine::Rigidbody2D* body = rigidbody2d.Get()) {
        const MapAnalyzer* walkable = AttackSkillPotShrimpBullet::CurrentMapAnalyzer();
        // The keeper's callback holds a reference it can test, not a bare this, so a call after
        // the bullet is destroyed does nothing.
        engine::ObjectRef<AttackSkillEvolvedKettleShrimpBullet> self(this);
        velocityKeeper.emplace(
            *body, param->ScaleRate(), walkable != nullptr,
            [self] {
                if (AttackSkillEvolvedKettleShrimpBullet* bullet = self.Get()) bullet->Disappear();
            },
            walkable);
    }
}

void AttackSkillEvolvedKettleShrimpBullet::Reset() {
    velocityKeeper.reset();
    mapAnalyzer = nullptr;
    AttackSkillKettleCommonBullet::Reset();
}

void AttackSkillEvolvedKettleShrimpBullet::Play() {
    AttackSkillKettleCommonBullet::Play();
    if (IsReleased()) return;
    if (velocityKeeper) velocityKeeper->ApplyVelocity(damageHitAngle, levelParams->SpeedRate());
    mapAnalyzer = AttackSkillPotShrimpBullet::CurrentMapAnalyzer();
    KeepLoopAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> AttackSkillEvolvedKettleShrimpBullet::KeepLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (!velocityKeeper) co_return;
        velocityKeeper->KeepVelocity(GetActionDT());
        // KeepVelocity can run the callback that makes the bullet disappear, so the release is
        // tested before the body and the map are used.
        if (IsReleased()) co_return;
        const engine::Rigidbody2D* body = rigidbody2d.Get();
        // Without a map the speed is still kept; only the wall tile test is left out.
        if (!body || !mapAnalyzer) continue;
        const engine::Vector2 at = body->position();
        if (!mapAnalyzer->IsWalkablePosition(engine::Vector3(at.x, at.y, 0.0f),
                                             MapAnalyzer::WallKind::WallOnly)) {
            Disappear();
            co_return;
        }
    }
}

void AttackSkillEvolvedKettleShrimpBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A bouncing body reports its contacts as collisions, not triggers, so they are passed on to
    // the common trigger handling to count as hits.
    if (collision.collider) OnTriggerCommon(*collision.collider, *this);
}
