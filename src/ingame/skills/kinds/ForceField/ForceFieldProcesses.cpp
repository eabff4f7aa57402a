// The table lines of the two field processes.
#include "engine/object/GameObject.h"
#include "ingame/skills/kinds/ForceField/PlayerSkillProcessEvolvedDField.h"
#include "ingame/skills/kinds/ForceField/PlayerSkillProcessForceField.h"

// The last list is empty: no versatile positions are named, as the field reads its range rate from
// the level parameters itself.
SkillProcessTable::Entry PlayerSkillProcessForceField::TableEntry() {
    return {"PlayerSkillProcessForceField",
            {{SkillDefs::Kind::ForceField, {}}},
            &SkillProcessTable::New<PlayerSkillProcessForceField>,
            {}};
}

// The kind has to match the field's FieldSkillKind, by which the field looks up the owner's level.
SkillProcessTable::Entry PlayerSkillProcessEvolvedDField::TableEntry() {
    return {"PlayerSkillProcessEvolvedDField",
            {{SkillDefs::Kind::EvolvedDField, {}}},
            &SkillProcessTable::New<PlayerSkillProcessEvolvedDField>,
            {}};
}
