#pragma once
// The thunder hammer's lines of the attack-object table: the hammer (normal and evolved), the ice
// crash (the evolved row's sub-effect 1) and the shockwaves (common stationals of sub-effect 0).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> ThunderHammerAttackObjectEntries();
