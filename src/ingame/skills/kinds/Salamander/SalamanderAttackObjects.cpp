/*
 * Builds the table entries that tell the framework how to register and set up the salamander's
 * projectile and its explosion. Each entry joins a component type to its object kinds, a
 * registration function and a setup function. The setup casts the object to the type registered in
 * the same entry, so the two must name the same class.
 */
#include "ingame/skills/kinds/Salamander/SalamanderAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Salamander/AttackSkillSalamander.h"
#include "ingame/skills/kinds/Salamander/PlayerSkillProcessSalamander.h"

std::vector<AttackObjectTable::Entry> SalamanderAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Sub = PlayerSkillProcessSalamander::SubEffectIndex;
    // There are three lizards but only two bombs: the base and the normal evolved lizard burst
    // into the same object, listed here under the base skill.
    return {
        // A lizard of the sweep runs right.
        {"AttackSkillSalamander",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillSalamander, SkillKind::Salamander},
          {Kind::AttackSkillEvolvedSalamander, SkillKind::EvolvedSalamander},
          {Kind::AttackAssistSkillEvolvedSalamander, SkillKind::AssistEvolvedSalamander}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillSalamander>("AttackSkillSalamander",
                                                      AttackSkillCommonBaseFields<AttackSkillSalamander>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Angle 0 is a run to the right, so the image is passed as mirrored, just as the
             // process does for a target on the right.
             static_cast<AttackSkillSalamander&>(object).Setup(true, playerId, &params, attackPower,
                                                               shieldDamageRate, 0.0f, false, nullptr);
         },
         {},
         {{static_cast<int>(Sub::Bomb), "Bomb"}}},
        {"AttackSkillSalamanderBomb",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillEvolvedSalamanderBomb, SkillKind::Salamander},
          {Kind::AttackAssistSkillEvolvedSalamanderBomb, SkillKind::AssistEvolvedSalamander}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillSalamanderBomb>(
                 "AttackSkillSalamanderBomb", AttackSkillObjectFields<AttackSkillSalamanderBomb>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The bomb takes its values from the sub-effect, not from the skill's own parameters.
             // Where that sub-effect is absent, the object is left without a setup.
             if (const Skill::LevelParams* bomb =
                     PlayerSkillProcessBase::SubEffect(params, static_cast<int>(Sub::Bomb)))
                 static_cast<AttackSkillSalamanderBomb&>(object).Setup(playerId, bomb, attackPower,
                                                                       shieldDamageRate, false, nullptr);
         },
         {},
         {{static_cast<int>(Sub::Bomb), "Bomb"}}},
    };
}
