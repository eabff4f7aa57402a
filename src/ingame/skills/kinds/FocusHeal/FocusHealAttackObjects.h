#pragma once
// The focus heal's lines of the attack-object table: the light balls and their heal lasers.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> FocusHealAttackObjectEntries();
