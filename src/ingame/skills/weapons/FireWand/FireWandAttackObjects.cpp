#include "ingame/skills/weapons/FireWand/FireWandAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/FireWand/EquipmentSkillEvolvedFireWandRadialShockwave.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWand.h"

std::vector<AttackObjectTable::Entry> FireWandAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using Ring = EquipmentSkillEvolvedFireWandRadialShockwave;
    return {
        {"EquipmentSkillEvolvedFireWandRadialShockwave",
         AttackObjectBases::CommonBase(),
         {{Kind::ESEFireWandRadialShockwave, SkillDefs::Kind::EvolvedFireWand}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<Ring>("EquipmentSkillEvolvedFireWandRadialShockwave",
                                     AttackSkillCommonBaseFields<Ring>()
                                         .Field("effectAnimator", &Ring::effectAnimator)
                                         .Field("shockwaveCollider", &Ring::shockwaveCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             const int index = static_cast<int>(PlayerSkillProcessFireWand::SubEffectIndex::RadialShockwave);
             const Skill::LevelParams* ring = PlayerSkillProcessBase::SubEffect(params, index);
             static_cast<Ring&>(object).Setup(playerId, ring ? ring : &params, attackPower, shieldDamageRate);
         },
         {},
         {}},
    };
}
