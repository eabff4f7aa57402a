/*
 * Builds the table entries through which the flame scythe's two attack objects are registered as
 * components and set up from a bare parameter row. Each entry ties a component name to its base,
 * its object and skill kinds, a registration function and a setup function, then lists the
 * versatile parameters and sub-effects it reads. The setup functions stand in for the weapon's
 * process, so they pass fixed angles of 0.
 */
#include "ingame/skills/weapons/FlameScythe/FlameScytheAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/FlameScythe/EquipmentSkillEvolvedFlameScytheRotatingScythe.h"
#include "ingame/skills/weapons/FlameScythe/EquipmentSkillFlameScythe.h"
#include "ingame/skills/weapons/FlameScythe/PlayerSkillProcessFlameScythe.h"

std::vector<AttackObjectTable::Entry> FlameScytheAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Reader = AttackObjectTable::Reader;
    using Scythe = EquipmentSkillFlameScythe;
    using RotatingScythe = EquipmentSkillEvolvedFlameScytheRotatingScythe;
    using Process = PlayerSkillProcessFlameScythe;
    // The process's own enum gives the position, so the table and the ring loop look up the same
    // sub-effect.
    constexpr int kRing = static_cast<int>(Process::EvolvedSubEffecctIndex::RotatingScythe);
    return {
        // A scythe of the sweep flies to the right.
        {"EquipmentSkillFlameScythe",
         AttackObjectBases::StraightFlier(),
         {{Kind::ESFlameScythe, SkillKind::FlameScythe},
          {Kind::ESEFlameScythe, SkillKind::EvolvedFlameScythe}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<Scythe>("EquipmentSkillFlameScythe", AttackSkillCommonBaseFields<Scythe>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The static cast relies on this entry's registration having created a Scythe. The
             // boss speed comes from the same reader the process uses for its main scythes.
             static_cast<Scythe&>(object).Setup(playerId, attackPower, shieldDamageRate, &params,
                                                Process::CreateMainExtraParam(params), 0.0f);
         },
         {{static_cast<int>(Process::VersatileIndex::BossHittingSpeed), "BossHittingSpeed", Reader::Rate}},
         {}},
        {"EquipmentSkillEvolvedFlameScytheRotatingScythe",
         AttackObjectBases::CommonBase(),
         {{Kind::ESEFlameScytheRotatingScythe, SkillKind::EvolvedFlameScythe}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<RotatingScythe>("EquipmentSkillEvolvedFlameScytheRotatingScythe",
                                               AttackSkillCommonBaseFields<RotatingScythe>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The row handed in is the evolved weapon's, and the ring's numbers sit in its
             // sub-effect at position 1. A row without that sub-effect is used itself, so Setup
             // still gets a valid pointer.
             const Skill::LevelParams* ring = PlayerSkillProcessBase::SubEffect(params, kRing);
             static_cast<RotatingScythe&>(object).Setup(playerId, ring ? ring : &params, attackPower,
                                                        shieldDamageRate, 0.0f);
         },
         {},
         {{kRing, "RotatingScythe"}}},
    };
}
