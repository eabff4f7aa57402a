/*
 * Narrows the common bullet to the stun skill: Setup passes fixed settings to the base and adds a
 * breakable-object hook, and Play adjusts the rotation that the base's Play leaves.
 */
#include "ingame/skills/kinds/Stun/AttackSkillStunBullet.h"

#include "engine/object/Transform.h"

void AttackSkillStunBullet::Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                                  float playerShieldDamageRate, float angle, bool canDestroyByWall,
                                  bool useStayingHit, OnDisappeared onDestroy) {
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle,
                                   canDestroyByWall, useStayingHit, false, true, nullptr,
                                   std::move(onDestroy), false);
    onHitBreakableObject = [](AttackSkillObject& self, IBreakableObject&) {
        if (static_cast<AttackSkillStunBullet&>(self).IsEvolvedAny()) self.Disappear();
    };
}

void AttackSkillStunBullet::Play() {
    AttackSkillCommonBullet::Play();
    // The base's Play can already have released the bullet, and then its transform is left alone.
    if (IsReleased() || IsEvolvedAny()) return;
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle));
}
