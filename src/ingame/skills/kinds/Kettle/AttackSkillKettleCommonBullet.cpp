/*
 * Carries a lent kettle object from its set-up to its disappearance, on top of the common attack
 * object. Setup stores the angle, the spin and the callback, Play turns them into a velocity, a
 * rotation and a spin loop, and Reset puts the defaults back for the next use. Setup has to come
 * before Play, and a subclass changes the two start flags between them.
 */
#include "ingame/skills/kinds/Kettle/AttackSkillKettleCommonBullet.h"

#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"

void AttackSkillKettleCommonBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                          float playerAttackPower, float playerShieldDamageRate, float angle,
                                          bool canDestroyByWall, bool useStayingHit, bool canSelfDestroy,
                                          bool reverse, float spin,
                                          AttackSkillObject::OnDisappeared onDisappeared,
                                          bool canSelfDisappearByPlayerDie) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle,
                                 canDestroyByWall, useStayingHit, false, canSelfDestroy, nullptr, nullptr,
                                 canSelfDisappearByPlayerDie);
    // A source completes only once, so each set-up needs a fresh one; with the old one a new wait
    // would end at once.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    DisappearedCallback = std::move(onDisappeared);
    // Hooked up even when the given callback is null, so that the disappearance task completes for
    // every object.
    this->onDisappeared = [](AttackSkillObject& self) {
        static_cast<AttackSkillKettleCommonBullet&>(self).OnDisappeared(self);
    };
    requireReverseDirection = reverse;
    rotationSpeed = spin;
}

void AttackSkillKettleCommonBullet::Reset() {
    AttackSkillCommonBase::Reset();
    DisappearedCallback = nullptr;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    requireReverseDirection = false;
    rotationSpeed = 0.0f;
    accelerateOnStart = true;
    requreApplyShotAngle = true;
}

void AttackSkillKettleCommonBullet::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // The stored spin itself changes sign, so a mirrored spin of 6 reads as -6 from here on.
    if (requireReverseDirection) rotationSpeed = -rotationSpeed;
    if (engine::Rigidbody2D* body = rigidbody2d.Get();
        body && accelerateOnStart && levelParams->SpeedRate() > 0) {
        const engine::Vector3 direction =
            MathMisc::AngleToDirection(damageHitAngle) * levelParams->SpeedRate();
        body->SetVelocity(engine::Vector2(direction.x, direction.y));
    }
    // A shot angle of 90 gives a rotation of 0, so the picture has to be drawn pointing up.
    if (requreApplyShotAngle)
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 90.0f));
    if (rotationSpeed != 0.0f) RotationLoopAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void AttackSkillKettleCommonBullet::OnDisappeared(AttackSkillObject& self) {
    waitForDisappearedTaskSource.TrySetResult();
    if (DisappearedCallback) DisappearedCallback(self);
}

void AttackSkillKettleCommonBullet::ReverseDirection(bool reverse, bool forceUpdate) {
    // Setup stores the mirror flag without turning the image, so a first call with that same value
    // needs forceUpdate to show.
    if (!forceUpdate && reverse == requireReverseDirection) return;
    requireReverseDirection = reverse;
    if (engine::Transform* image = offsetTransform.Get()) {
        const engine::Vector3 euler = image->eulerAngles();
        image->SetEulerAngles(engine::Vector3(euler.x, reverse ? 180.0f : 0.0f, euler.z));
    }
}

engine::Task<void> AttackSkillKettleCommonBullet::RotationLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        const engine::Vector3 euler = transform()->eulerAngles();
        // Only z is carried over; x and y go back to 0 on each pass. A spin of 6 with an action
        // time of 0.5 adds 3 degrees.
        transform()->SetEulerAngles(engine::Vector3(0.0f, 0.0f, euler.z + rotationSpeed * GetActionDT()));
    }
}
