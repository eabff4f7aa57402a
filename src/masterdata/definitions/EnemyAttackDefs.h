#pragma once
// Enemy attack kinds: the attack process and bullet pool an attack row uses (no kinds 9 to 12,
// 14 and 56 to 59).
// Kind, with its member names (NameOf), is generated from content/masterdata/kinds.enums.
#include "masterdata/definitions/EnemyAttackDefsKind.gen.h"
