#pragma once
// The lines of the attack-object table of the wands on the fire wand's design beyond the fire
// wand's own common bullets and stationals: the evolved wands' radial shockwave, set up from the
// ring's sub-effect of its wand's evolved row (the row itself where it has none), and the pineapple
// wand's bullets and explosions.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> FireWandAttackObjectEntries();
