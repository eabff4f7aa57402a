#pragma once
// The whips' lines of the attack-object table: the lash (Whip), the wind swing (WindWhip) and its
// finishing blast (a common stational of the wind whip's sub-effect 0).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> WhipAttackObjectEntries();
