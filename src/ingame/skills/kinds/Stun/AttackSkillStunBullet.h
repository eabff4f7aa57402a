#pragma once
// The stun bullet (AttackSkillStunBullet, AttackSkillEvolvedStunBullet): a common bullet with the
// given trigger settings that ends after its LifeTime and calls onDestroy when it disappears. An
// evolved bullet disappears when it breaks a breakable object; a normal one flies on, drawn turned
// to its flight angle itself (the common bullet turns it to the angle - 90).
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class AttackSkillStunBullet final : public AttackSkillCommonBullet {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool canDestroyByWall, bool useStayingHit,
               OnDisappeared onDestroy);
    void Play() override;
};
