/*
 * Builds the attack-object table's entries for the stun: one bullet class that serves both the
 * normal and the evolved kind, and a common stational for the explosion. The bullet's set-up
 * function chooses between the two forms by the level row alone and mirrors the arguments that
 * PlayerSkillProcessStun passes.
 */
#include "ingame/skills/kinds/Stun/StunAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Stun/AttackSkillStunBullet.h"
#include "ingame/skills/kinds/Stun/PlayerSkillProcessStun.h"

std::vector<AttackObjectTable::Entry> StunAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    return {
        {"AttackSkillStunBullet",
         AttackObjectBases::CommonBullet(),
         {{Kind::AttackSkillStunBullet, SkillDefs::Kind::Stun},
          {Kind::AttackSkillEvolvedStunBullet, SkillDefs::Kind::EvolvedStun}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillStunBullet>(
                 "AttackSkillStunBullet", AttackSkillCommonBaseFields<AttackSkillStunBullet>().Field(
                                              "rig", &AttackSkillStunBullet::rig));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             const bool evolved = params.IsNormalEvolved();
             // An evolved row gives no attack power or shield rate, ends at walls and has no
             // staying hits; a normal row is the reverse. With no end callback, a bullet set up
             // here leaves no explosion.
             static_cast<AttackSkillStunBullet&>(object).Setup(
                 playerId, &params, evolved ? 0.0f : attackPower, evolved ? 0.0f : shieldDamageRate, 0.0f,
                 evolved, !evolved, nullptr);
         },
         {},
         {}},
        CommonStationalEntry({{Kind::AttackSkillEvolvedStunExplosion, SkillDefs::Kind::EvolvedStun}},
                             static_cast<int>(PlayerSkillProcessStun::SubEffectIndex::Explosion), "Explosion",
                             false, true),
    };
}
