#pragma once
// The evolved field (EvolvedDField): follows its owner after each frame's update while the player
// manager still finds it; without its skill it keeps its last parameters.
#include "ingame/skills/kinds/ForceField/AttackSkillForceFieldBase.h"

class AttackSkillEvoDForceField final : public AttackSkillForceFieldBase {
  public:
    SkillDefs::Kind FieldSkillKind() const override { return SkillDefs::Kind::EvolvedDField; }

  protected:
    void LateUpdate() override {
        if (Player()) SetPosture();
    }
    bool LeavesWithoutSkill() const override { return false; }
};
