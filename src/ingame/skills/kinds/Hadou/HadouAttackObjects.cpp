/*
 * Builds one common-shot entry that maps the plain and the evolved wave objects to their own skill
 * kinds.
 */
#include "ingame/skills/kinds/Hadou/HadouAttackObjects.h"

#include "ingame/skills/framework/AttackObjectEntries.h"

std::vector<AttackObjectTable::Entry> HadouAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    return {CommonShotEntry({{Kind::AttackSkillHadou, SkillDefs::Kind::Hadou},
                             {Kind::AttackSkillEvolvedHadou, SkillDefs::Kind::EvolvedHadou}})};
}
