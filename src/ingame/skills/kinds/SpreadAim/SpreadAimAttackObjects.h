#pragma once
// The spread aims' lines of the attack-object table: the plain shot (SpreadAim) and the evolved
// bullet (EvolvedSpreadAim, which reads its row's FocuseSec and AfterFocuseSpeed).
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

std::vector<AttackObjectTable::Entry> SpreadAimAttackObjectEntries();
