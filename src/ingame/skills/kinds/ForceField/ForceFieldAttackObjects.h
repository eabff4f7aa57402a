#pragma once
// The force fields' lines of the attack-object table: the field (ForceField) and the evolved field
// (EvolvedDField). A field reads its own parameters from its owner's level of its skill.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> ForceFieldAttackObjectEntries();
