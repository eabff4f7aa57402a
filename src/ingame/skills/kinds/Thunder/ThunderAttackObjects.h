#pragma once
// The thunder's lines of the attack-object table: the strike (normal and evolved) and the assist
// thunder's mega and mini strikes (a mini strike from the row's first sub-effect row, or the main
// row where it has none).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> ThunderAttackObjectEntries();
