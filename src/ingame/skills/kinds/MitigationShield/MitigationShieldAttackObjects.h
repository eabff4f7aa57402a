#pragma once
// The mitigation shield's lines of the attack-object table: the shield (normal and evolved), the
// copy effect and the evolved shield's shockwave and explosion (common stationary objects, from the
// level's sub-effects 0 and 1).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> MitigationShieldAttackObjectEntries();
