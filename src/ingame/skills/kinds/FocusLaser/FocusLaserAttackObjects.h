#pragma once
// The focus laser's lines of the attack-object table: the light balls and their lasers.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> FocusLaserAttackObjectEntries();
