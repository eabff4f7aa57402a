#pragma once
// The blaze's lines of the attack-object table: the ball and its fire (Blaze, HellFire).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> BlazeAttackObjectEntries();
