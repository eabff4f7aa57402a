/*
 * Builds one shared entry for both forms through CommonShotEntry, pairing each attack-object kind
 * with the skill kind it belongs to.
 */
#include "ingame/skills/kinds/Shotgun/ShotgunAttackObjects.h"

#include "ingame/skills/framework/AttackObjectEntries.h"

std::vector<AttackObjectTable::Entry> ShotgunAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    return {CommonShotEntry({{Kind::AttackSkillGatlinggun, SkillDefs::Kind::Shotgun},
                             {Kind::AttackSkillEvolvedGatlinggun, SkillDefs::Kind::EvolvedGatlinggun}})};
}
