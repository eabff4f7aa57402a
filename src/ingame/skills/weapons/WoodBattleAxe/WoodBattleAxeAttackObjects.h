#pragma once
// The wood battle axe's lines of the attack-object table: the swings of both forms, the normal
// swing's shockwaves, the evolved form's wind, stock leaves and shot leaves.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> WoodBattleAxeAttackObjectEntries();
