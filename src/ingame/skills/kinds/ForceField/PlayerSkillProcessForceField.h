#pragma once
// The force field's process (ForceField): keeps one AttackSkillForceField on its owner
// (PlayerSkillProcessForceFieldBase); its start sound is SubSkill_Gfield_Start.
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/ForceField/PlayerSkillProcessForceFieldBase.h"

class PlayerSkillProcessForceField final : public PlayerSkillProcessForceFieldBase {
  public:
    static SkillProcessTable::Entry TableEntry();

  protected:
    IngameManagerDefs::LoadedObjects FieldKind() const override {
        return IngameManagerDefs::LoadedObjects::AttackSkillForceField;
    }
    SoundKind StartSound() const override { return SoundKind::SubSkill_Gfield_Start; }
};
