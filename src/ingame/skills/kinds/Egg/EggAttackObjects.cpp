/*
 * Builds the table lines through which egg objects and the evolved eggs' breaths are registered
 * and set up from a skill's level row. A line joins a component name and its base names to the
 * object kinds that use it, a registration function, a setup function and the sub-effects it
 * reads. The egg line covers the normal sizes and both evolved forms with one component, while the
 * breath line passes no registration function. Both setups take the owner's numbers as plain
 * arguments, so they work without a running PlayerSkillProcessEgg.
 */
#include "ingame/skills/kinds/Egg/EggAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Egg/AttackSkillEgg.h"
#include "ingame/skills/kinds/Egg/PlayerSkillProcessEgg.h"

std::vector<AttackObjectTable::Entry> EggAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Sub = PlayerSkillProcessEgg::SubEffectIndex;
    using Dragon = AttackSkillEggDragon;
    return {
        // An egg of a peer's cast rolls right; without its owner's host it does not hatch.
        {"AttackSkillEgg",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillEggSmall, SkillKind::Egg},
          {Kind::AttackSkillEggMiddle, SkillKind::Egg},
          {Kind::AttackSkillEggLarge, SkillKind::Egg},
          {Kind::AttackSkillEvolvedEgg, SkillKind::EvolvedEgg},
          {Kind::AttackAssistSkillEvolvedEgg, SkillKind::AssistEvolvedEgg}},
         [](engine::ComponentRegistry& registry) {
             // The dragon has no line of its own in this table, so the egg's line registers its
             // component along with the egg. Each string must match the field name used in the
             // template data.
             registry.Register<Dragon>("AttackSkillEggDragon",
                                       engine::ComponentFields<Dragon>()
                                           .Field("beginParticle", &Dragon::beginParticle)
                                           .Field("bleathingParticle", &Dragon::bleathingParticle)
                                           .Field("endParticle", &Dragon::endParticle));
             registry.Register<AttackSkillEgg>(
                 "AttackSkillEgg", AttackSkillObjectFields<AttackSkillEgg>()
                                       .Field("rig", &AttackSkillEgg::rig)
                                       .Field("damageCollider", &AttackSkillEgg::damageCollider)
                                       .Field("eggParticle", &AttackSkillEgg::eggParticle)
                                       .Field("dragon", &AttackSkillEgg::dragon)
                                       .Field("firingRootLeft", &AttackSkillEgg::firingRootLeft)
                                       .Field("firingRootRight", &AttackSkillEgg::firingRootRight));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The null second argument stands where PlayerSkillProcessEgg passes its skill
             // processer, and the angle is a fixed 0 where the process draws a random one.
             static_cast<AttackSkillEgg&>(object).Setup(playerId, nullptr, &params, attackPower,
                                                        shieldDamageRate, 0.0f, false, nullptr);
         },
         {},
         {}},
        {"AttackSkillCommonStational",
         {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillEvolvedEggBleath, SkillKind::EvolvedEgg},
          {Kind::AttackAssistSkillEvolvedEggBleath, SkillKind::AssistEvolvedEgg}},
         nullptr,
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The params handed in are the egg's main row, while the breath is described by a
             // sub-effect of it. If the row has no such sub-effect, Setup is skipped and the
             // object stays as it was lent.
             if (const Skill::LevelParams* breath =
                     PlayerSkillProcessBase::SubEffect(params, static_cast<int>(Sub::DragonBress)))
                 static_cast<AttackSkillCommonStational&>(object).Setup(playerId, breath, attackPower,
                                                                        shieldDamageRate, 0.0f, false, true,
                                                                        false, true, nullptr, nullptr, false);
         },
         {},
         {{static_cast<int>(Sub::DragonBress), "DragonBress"}}},
    };
}
