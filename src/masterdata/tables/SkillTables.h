#pragma once
// Row classes of the tables of skills and skill effects.
#include "masterdata/columns/MasterSkillColumns.h"
#include "masterdata/columns/MasterSkillEffectColumns.h"

namespace KorvoMasterData {

class MasterSkill : public MasterSkillColumns {};
class MasterSkillEffect : public MasterSkillEffectColumns {};

}  // namespace KorvoMasterData
