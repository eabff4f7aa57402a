#pragma once
// The process class of a skill kind in each of the three process tables of loading.table; an
// empty name when the table gives the kind none.
#include <string_view>

#include "masterdata/definitions/SkillDefsKind.gen.h"

std::string_view SkillProcessClass(SkillDefs::Kind kind);
std::string_view TapSkillProcessClass(SkillDefs::Kind kind);
std::string_view ItemSkillProcessClass(SkillDefs::Kind kind);
