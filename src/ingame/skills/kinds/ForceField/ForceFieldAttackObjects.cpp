/*
 * Lists the table rows of the two fields, one component and one kind per row. Both share the same
 * base names and the same setup function and add no field of their own to the registration, so a
 * change to SetupField or kFieldBases reaches both.
 */
#include "ingame/skills/kinds/ForceField/ForceFieldAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/ForceField/AttackSkillEvoDForceField.h"
#include "ingame/skills/kinds/ForceField/AttackSkillForceField.h"

namespace {

using Kind = AttackObjectTable::Kind;

// Named from the nearest base outwards; the views point at string literals, which last for the
// whole program.
const std::vector<std::string_view> kFieldBases = {"AttackSkillForceFieldBase", "AttackSkillObject",
                                                   "ActionObject"};

// A field is set up from its owner's level of its skill, with the handed-in attack power.
void SetupField(AttackSkillObject& object, int playerId, float attackPower, float,
                const Skill::LevelParams&) {
    // The cast relies on both rows registering subclasses of the shared base. The shield rate and
    // parameters are ignored because the field reads its own through the owner.
    static_cast<AttackSkillForceFieldBase&>(object).Setup(playerId, attackPower);
}

}  // namespace

std::vector<AttackObjectTable::Entry> ForceFieldAttackObjectEntries() {
    return {
        {"AttackSkillForceField",
         kFieldBases,
         {{Kind::AttackSkillForceField, SkillDefs::Kind::ForceField}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillForceField>("AttackSkillForceField",
                                                      AttackSkillObjectFields<AttackSkillForceField>());
         },
         SetupField,
         {},
         {}},
        {"AttackSkillEvoDForceField",
         kFieldBases,
         {{Kind::AttackSkillEvoDForceField, SkillDefs::Kind::EvolvedDField}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillEvoDForceField>(
                 "AttackSkillEvoDForceField", AttackSkillObjectFields<AttackSkillEvoDForceField>());
         },
         SetupField,
         {},
         {}},
    };
}
