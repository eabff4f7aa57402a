#pragma once
// The omnidirectional diffusion's lines of the attack-object table: the outward plain shot
// (ZenhouiKakusan), the converging bullets of the evolved forms and their explosions (common
// stationals of sub-effect 0, which a row may lack).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> ZenhouiKakusanAttackObjectEntries();
