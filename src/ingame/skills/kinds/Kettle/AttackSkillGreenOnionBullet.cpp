/*
 * Turns the bullet around z by an angle it accumulates itself, without calling the base's
 * FixedUpdate.
 */
#include "ingame/skills/kinds/Kettle/AttackSkillGreenOnionBullet.h"

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"

void AttackSkillGreenOnionBullet::Reset() {
    AttackSkillCommonBullet::Reset();
    colliderAngle = 0.0f;
}

void AttackSkillGreenOnionBullet::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    // Applied before advancing, so the first step after Reset shows angle 0.
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, colliderAngle));
    colliderAngle += GetActionDT() * 360.0f / static_cast<float>(engine::Time::targetFrameRate());
}
