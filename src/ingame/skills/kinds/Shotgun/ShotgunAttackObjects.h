#pragma once
// The shotgun's line of the attack-object table: its plain shots (Shotgun, EvolvedGatlinggun).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> ShotgunAttackObjectEntries();
