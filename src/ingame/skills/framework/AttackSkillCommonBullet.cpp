#include "ingame/skills/framework/AttackSkillCommonBullet.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"

void AttackSkillCommonBullet::Reset() {
    AttackSkillCommonBase::Reset();
    accelerateOnStart = true;
}

void AttackSkillCommonBullet::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    if (!rig) rig = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (accelerateOnStart) StartAccelerate();
}

void AttackSkillCommonBullet::StartAccelerate() {
    engine::Rigidbody2D* body = rig.Get();
    if (!body || !levelParams) return;
    const float radians = damageHitAngle * 0.017453292f;
    const float speed = levelParams->SpeedRate();
    body->SetVelocity(engine::Vector2(speed * std::cos(radians), speed * std::sin(radians)));
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 90.0f));
}

void AttackSkillCommonBullet::ResetVelocity() {
    if (engine::Rigidbody2D* body = rig.Get()) body->SetVelocity(engine::Vector2(0.0f, 0.0f));
}
