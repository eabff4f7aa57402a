#pragma once
// The magnetic device's lines of the attack-object table: the devices, currents, brinks, waves and
// explosions of both forms.
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> MagneticDeviceAttackObjectEntries();
