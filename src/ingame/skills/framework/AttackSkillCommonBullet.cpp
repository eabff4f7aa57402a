/*
 * Gives a rigid body its flight velocity, computed from damageHitAngle and the level parameters.
 * Play finds the body and launches it; the pause pair moves the velocity into pausedVelocity_ and
 * back, so a change of flight during a pause has to reach that field too.
 */
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"

void AttackSkillCommonBullet::SetupAsShot(int playerId, const ::Skill::LevelParams* param,
                                          float playerAttackPower, float playerShieldDamageRate,
                                          float angle) {
    Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, true, false, false, true,
          nullptr, nullptr, false);
}

void AttackSkillCommonBullet::Reset() {
    AttackSkillCommonBase::Reset();
    accelerateOnStart = true;
    pausedVelocity_ = engine::Vector2(0.0f, 0.0f);
}

void AttackSkillCommonBullet::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // Has to come before the launch, which quietly does nothing without a body.
    if (!rig) rig = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (accelerateOnStart) StartAccelerate();
}

void AttackSkillCommonBullet::PauseIn() {
    AttackSkillCommonBase::PauseIn();
    if (engine::Rigidbody2D* body = rig.Get()) {
        // Read before the zeroing below, or the bullet would resume at rest.
        pausedVelocity_ = body->velocity();
        body->SetVelocity(engine::Vector2(0.0f, 0.0f));
    }
}

void AttackSkillCommonBullet::PauseOut() {
    AttackSkillCommonBase::PauseOut();
    if (engine::Rigidbody2D* body = rig.Get()) body->SetVelocity(pausedVelocity_);
}

void AttackSkillCommonBullet::StartAccelerate() {
    engine::Rigidbody2D* body = rig.Get();
    if (!body || !levelParams) return;
    // Degrees to radians. At angle 90 and speed 5 the velocity is about (0, 5) and the z rotation
    // 0; at angle 0 it is (5, 0) with rotation -90.
    const float radians = damageHitAngle * 0.017453292f;
    const float speed = levelParams->SpeedRate();
    const engine::Vector2 velocity(speed * std::cos(radians), speed * std::sin(radians));
    // A bullet that starts in the pause (its hidden step ended then) flies at the pause's end.
    pausedVelocity_ = velocity;
    body->SetVelocity(IsPause() ? engine::Vector2(0.0f, 0.0f) : velocity);
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 90.0f));
}

void AttackSkillCommonBullet::ResetVelocity() {
    // Clearing the saved value as well keeps the end of a pause from launching the bullet again.
    pausedVelocity_ = engine::Vector2(0.0f, 0.0f);
    if (engine::Rigidbody2D* body = rig.Get()) body->SetVelocity(engine::Vector2(0.0f, 0.0f));
}
