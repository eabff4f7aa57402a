#pragma once
// The stone skill's lines of the attack-object table: the stone (Stone) and the meteor class's two
// kinds (EvolvedMeteor's meteor, AssistEvolvedStone's iron ball).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> StoneAttackObjectEntries();
