/*
 * Describes one component class to the attack-object table under three object kinds, each tied to
 * its own skill kind, with one callback that registers the component's fields and another that
 * sets up an object from a level row.
 */
#include "ingame/skills/kinds/WaterBreath/WaterBreathAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/WaterBreath/AttackSkillWaterBreath.h"

std::vector<AttackObjectTable::Entry> WaterBreathAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    return {
        {"AttackSkillWaterBreath",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillWaterBreath, SkillDefs::Kind::WaterBreath},
          {Kind::AttackSkillEvolvedWaterBreath, SkillDefs::Kind::EvolvedWaterBreath},
          {Kind::AttackAssistSkillEvolvedWaterBreath, SkillDefs::Kind::AssistEvolvedWaterBreath}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillWaterBreath>(
                 "AttackSkillWaterBreath", AttackSkillCommonBaseFields<AttackSkillWaterBreath>().Field(
                                               "myCollider", &AttackSkillWaterBreath::myCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The cast is unchecked, so the object must be an AttackSkillWaterBreath. The two
             // flags equal those the process passes: walls do not destroy the breath, and staying
             // hits are used.
             static_cast<AttackSkillWaterBreath&>(object).Setup(playerId, &params, attackPower,
                                                                shieldDamageRate, false, true);
         },
         {},
         {}},
    };
}
