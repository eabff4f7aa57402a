/*
 * Builds the attack-object table's entries for the stone and the meteor, each pairing a template
 * name with its base chain, the kinds it serves, a function that registers the component and one
 * that sets an object up from a level row. Both entries share a single set-up function, which
 * treats the meteor as a stone.
 */
#include "ingame/skills/kinds/Stone/StoneAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Stone/AttackSkillStone.h"

namespace {

using Kind = AttackObjectTable::Kind;

// A stone of the sweep flies straight up.
void SetupStoneFromRow(AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                       const Skill::LevelParams& params) {
    // The cast is unchecked, so this function fits only entries whose component is an
    // AttackSkillStone or derives from it; the meteor's entry names AttackSkillStone first among
    // its bases.
    static_cast<AttackSkillStone&>(object).Setup(playerId, attackPower, shieldDamageRate, &params, 0.0f);
}

}  // namespace

std::vector<AttackObjectTable::Entry> StoneAttackObjectEntries() {
    return {
        {"AttackSkillStone",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillStone, SkillDefs::Kind::Stone}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillStone>("AttackSkillStone",
                                                 AttackSkillObjectFields<AttackSkillStone>());
         },
         SetupStoneFromRow,
         {},
         {}},
        {"AttackSkillMeteor",
         {"AttackSkillStone", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillMeteor, SkillDefs::Kind::EvolvedMeteor},
          {Kind::AttackAssistSkillEvolvedStone, SkillDefs::Kind::AssistEvolvedStone}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillMeteor>("AttackSkillMeteor",
                                                  AttackSkillObjectFields<AttackSkillMeteor>());
         },
         SetupStoneFromRow,
         {},
         {}},
    };
}
