/*
 * Lists the attack objects of both whips for the attack-object table: the lash, the wind swing and
 * the swing's finishing blast. The first two bring their own callbacks for registering fields and
 * for setup from a level row, while the blast uses the shared stational entry. Its sub-effect
 * index and name repeat those in PlayerSkillProcessWindWhip's table entry, so the two have to
 * change together.
 */
#include "ingame/skills/kinds/Whip/WhipAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/Whip/AttackSkillWhip.h"
#include "ingame/skills/kinds/Whip/AttackSkillWindWhip.h"
#include "ingame/skills/kinds/Whip/PlayerSkillProcessWindWhip.h"

std::vector<AttackObjectTable::Entry> WhipAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    return {
        {"AttackSkillWhip",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillWhip, SkillDefs::Kind::Whip}},
         [](engine::ComponentRegistry& registry) {
             // Binds the box that Play switches off and the delayed enable switches on; with no
             // collider bound, both steps do nothing.
             registry.Register<AttackSkillWhip>("AttackSkillWhip",
                                                AttackSkillObjectFields<AttackSkillWhip>().Field(
                                                    "damageCollider", &AttackSkillWhip::damageCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Sets up the first lash toward the right: index 0 means no rotation and a hit angle
             // of 0.
             static_cast<AttackSkillWhip&>(object).Setup(playerId, attackPower, shieldDamageRate, &params, 0,
                                                         AttackSkillWhip::Direction::Right);
         },
         {},
         {}},
        {"AttackSkillWindWhip",
         AttackObjectBases::Object(),
         {{Kind::AttackSkillWindWhip, SkillDefs::Kind::WindWhip}},
         [](engine::ComponentRegistry& registry) {
             // Both references matter for the finish: FinishSwing reports no end point unless tip
             // and director are present.
             registry.Register<AttackSkillWindWhip>("AttackSkillWindWhip",
                                                    AttackSkillObjectFields<AttackSkillWindWhip>()
                                                        .Field("collider2d", &AttackSkillWindWhip::collider2d)
                                                        .Field("director", &AttackSkillWindWhip::director));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // With no finish callback the swing plays and hits as usual, but lends no blast at
             // its end; FinishSwing tests the callback before calling it.
             static_cast<AttackSkillWindWhip&>(object).Setup(playerId, attackPower, shieldDamageRate, &params,
                                                             AttackSkillWindWhip::Direction::Right, nullptr);
         },
         {},
         {}},
        CommonStationalEntry({{Kind::AttackSkillWindWhipFinish, SkillDefs::Kind::WindWhip}},
                             static_cast<int>(PlayerSkillProcessWindWhip::SubEffectIndex::Finish), "Finish",
                             true, false),
    };
}
