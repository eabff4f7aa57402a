/*
 * Turns the object to damageHitAngle once the shared start has left it unreleased.
 */
#include "ingame/skills/framework/AttackSkillCommonStational.h"

#include "engine/object/Transform.h"

void AttackSkillCommonStational::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle));
}
