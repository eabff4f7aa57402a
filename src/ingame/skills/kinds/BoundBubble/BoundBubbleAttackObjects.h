#pragma once
// The bound bubble's lines of the attack-object table: the bubbles of the three forms and the
// evolved forms' bombs.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> BoundBubbleAttackObjectEntries();
