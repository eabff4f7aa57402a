#pragma once
// The wands' line of the attack-object table beyond their common bullets and stationals: the
// evolved wands' radial shockwave, set up from the ring's sub-effect of the evolved row (the row
// itself where it has none).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> FireWandAttackObjectEntries();
