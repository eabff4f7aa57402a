#pragma once
// The flame scythe's thrown scythe (ESFlameScythe: the plain and the bonus scythes, ESEFlameScythe:
// the evolved main one): a straight flier through what it meets with staying hits and the row's
// penetration, slowed to BossHittingSpeed inside bosses; it ends at a wall or after LifeTime
// frames, not with its owner's death. It stands still in the action pause.
#include "ingame/skills/framework/AttackSkillStraightFlier.h"
#include "ingame/skills/weapons/FlameScythe/PlayerSkillProcessFlameScythe.h"

class EquipmentSkillFlameScythe final : public AttackSkillStraightFlier {
  public:
    using ExtraParam = PlayerSkillProcessFlameScythe::ExtraParam;

    void Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
               const ::Skill::LevelParams* param, ExtraParam extraParam, float angle);
    void Reset() override;

    const ExtraParam& Extra() const { return extraParam; }

  private:
    ExtraParam extraParam;
};
