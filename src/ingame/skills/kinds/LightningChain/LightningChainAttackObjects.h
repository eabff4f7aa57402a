#pragma once
// The lightning chain's line of the attack-object table: the dragons of both forms.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> LightningChainAttackObjectEntries();
