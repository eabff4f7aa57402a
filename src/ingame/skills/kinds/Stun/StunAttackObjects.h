#pragma once
// The stun's lines of the attack-object table: the bullet (normal and evolved) and the evolved
// bullet's explosion (a common stational of sub-effect 0, which a row may lack).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> StunAttackObjectEntries();
