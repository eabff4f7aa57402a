#pragma once
// The evolved field's process (EvolvedDField): keeps one AttackSkillEvoDForceField on its owner
// (PlayerSkillProcessForceFieldBase); its start sound is SubSkill_EvolvedGField_Start.
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/ForceField/PlayerSkillProcessForceFieldBase.h"

class PlayerSkillProcessEvolvedDField final : public PlayerSkillProcessForceFieldBase {
  public:
    static SkillProcessTable::Entry TableEntry();

  protected:
    IngameManagerDefs::LoadedObjects FieldKind() const override {
        return IngameManagerDefs::LoadedObjects::AttackSkillEvoDForceField;
    }
    SoundKind StartSound() const override { return SoundKind::SubSkill_EvolvedGField_Start; }
};
