#pragma once
// The force field (ForceField): follows its owner at each frame's update; when the owner's level of
// the skill drops to 0 it returns to its pool (its process lends a new one while it runs).
#include "ingame/skills/kinds/ForceField/AttackSkillForceFieldBase.h"

class AttackSkillForceField final : public AttackSkillForceFieldBase {
  public:
    SkillDefs::Kind FieldSkillKind() const override { return SkillDefs::Kind::ForceField; }

  protected:
    void Update() override { SetPosture(); }
    bool LeavesWithoutSkill() const override { return true; }
};
