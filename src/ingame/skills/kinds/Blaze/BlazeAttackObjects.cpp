/*
 * Builds the two attack-object table entries for the ball and its fire. Each entry ties a
 * component name and its base chain to two object kinds, one for Blaze and one for HellFire, so
 * both forms share a component class. Each also carries two callbacks: one registers the component
 * with its template fields, the other sets up an instance from a skill row. The fire's set-up
 * first looks for the row's sub-effect, since the fire's numbers normally sit there and not in the
 * ball's row.
 */
#include "ingame/skills/kinds/Blaze/BlazeAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Blaze/AttackSkillBlaze.h"
#include "ingame/skills/kinds/Blaze/PlayerSkillProcessBlaze.h"

std::vector<AttackObjectTable::Entry> BlazeAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    return {
        // A ball of the sweep flies right.
        {"AttackSkillBlaze",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillBlazeBullet, SkillKind::Blaze},
          {Kind::AttackSkillEvolvedBlazeBullet, SkillKind::HellFire}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillBlaze>("AttackSkillBlaze",
                                                 AttackSkillCommonBaseFields<AttackSkillBlaze>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The cast is unchecked, so this callback must only be given an object whose
             // component is the one named in its own entry.
             static_cast<AttackSkillBlaze&>(object).Setup(playerId, &params, attackPower, shieldDamageRate,
                                                          0.0f);
         },
         {},
         {}},
        // A fire of a peer's cast burns with the row's fire, or the row itself without one.
        {"AttackSkillBlazeFire",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillBlazeFire, SkillKind::Blaze},
          {Kind::AttackSkillEvolvedBlazeFire, SkillKind::HellFire}},
         [](engine::ComponentRegistry& registry) {
             // These strings are the keys that tie template data to the members, so renaming one
             // here without the templates would leave that reference unfilled.
             registry.Register<AttackSkillBlazeFire>(
                 "AttackSkillBlazeFire", AttackSkillCommonBaseFields<AttackSkillBlazeFire>()
                                             .Field("animator", &AttackSkillBlazeFire::animator)
                                             .Field("attackCollider", &AttackSkillBlazeFire::attackCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // SubEffect gives null when the row carries no DamageLoad entry, hence the fallback
             // in the call below.
             const Skill::LevelParams* fire = PlayerSkillProcessBase::SubEffect(
                 params, static_cast<int>(PlayerSkillProcessBlaze::SubEffectIndex::DamageLoad));
             static_cast<AttackSkillBlazeFire&>(object).Setup(playerId, fire ? fire : &params, attackPower,
                                                              shieldDamageRate);
         },
         {},
         {}},
    };
}
