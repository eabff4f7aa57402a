/*
 * Describes to the attack-object table how the two forms' objects are registered, set up and fed
 * from their rows. The plain shot uses the shared CommonShotEntry, while the evolved bullet spells
 * out its own entry with a registration callback and a setup callback.
 */
#include "ingame/skills/kinds/SpreadAim/SpreadAimAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/SpreadAim/AttackSkillEvolvedSpreadAimBullet.h"
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessEvolvedSpreadAim.h"

std::vector<AttackObjectTable::Entry> SpreadAimAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using Reader = AttackObjectTable::Reader;
    using Index = PlayerSkillProcessEvolvedSpreadAim::VersatileIndex;
    return {
        CommonShotEntry({{Kind::AttackSkillSpreadAimShot, SkillDefs::Kind::SpreadAim}}),
        {"AttackSkillEvolvedSpreadAimBullet",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillEvolvedSpreadAimShot, SkillDefs::Kind::EvolvedSpreadAim}},
         [](engine::ComponentRegistry& registry) {
             // The trail field is added to the common base fields, so a template can fill both.
             registry.Register<AttackSkillEvolvedSpreadAimBullet>(
                 "AttackSkillEvolvedSpreadAimBullet",
                 AttackSkillCommonBaseFields<AttackSkillEvolvedSpreadAimBullet>().Field(
                     "normalParticle", &AttackSkillEvolvedSpreadAimBullet::normalParticle));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // This setup has no volley to take angles from, so it passes 0 for aim and side angle
             // and RangeRate as the focus distance; with a side angle of 0 both swing phases run
             // straight. The cast relies on the object being of the class this entry registers.
             static_cast<AttackSkillEvolvedSpreadAimBullet&>(object).Setup(
                 playerId, &params, attackPower, shieldDamageRate, 0.0f, params.RangeRate(), 0.0f);
         },
         {{static_cast<int>(Index::FocuseSec), "FocuseSec", Reader::Rate},
          {static_cast<int>(Index::AfterFocuseSpeed), "AfterFocuseSpeed", Reader::Rate}},
         {}},
    };
}
