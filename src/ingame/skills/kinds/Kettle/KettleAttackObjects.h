#pragma once
// The kettle family's lines of the attack-object table: the kettles, their rapid-fire and arcing
// shots, ponds, beams and shrimp bullets, and the pot shrimp and green onion bullets, classes
// registered for templates that no kind lends.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> KettleAttackObjectEntries();
