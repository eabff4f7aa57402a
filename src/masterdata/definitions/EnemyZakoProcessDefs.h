#pragma once
// Behaviour kinds of regular monsters.
// Kind, with its member names (NameOf), is generated from content/masterdata/kinds.enums.
#include "masterdata/definitions/EnemyZakoProcessDefsKind.gen.h"
