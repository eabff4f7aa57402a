#pragma once
// Row classes of the tables of characters.
#include "masterdata/columns/MasterCharacterColumns.h"
#include "masterdata/columns/MasterCharacterEvolutionBuffSkillColumns.h"
#include "masterdata/columns/MasterCharacterEvolutionColumns.h"
#include "masterdata/columns/MasterCharacterLevelBuffSkillColumns.h"
#include "masterdata/columns/MasterCharacterLevelColumns.h"
#include "masterdata/columns/MasterCharacterLevelMaterialColumns.h"
#include "masterdata/columns/MasterCharacterLevelStatusColumns.h"
#include "masterdata/columns/MasterCharacterStandingSpineOffsetColumns.h"
#include "masterdata/columns/MasterClassTypeColumns.h"

namespace KorvoMasterData {

class MasterCharacter : public MasterCharacterColumns {};
class MasterCharacterLevel : public MasterCharacterLevelColumns {};
class MasterCharacterLevelMaterial : public MasterCharacterLevelMaterialColumns {};
class MasterCharacterLevelStatus : public MasterCharacterLevelStatusColumns {};
class MasterCharacterLevelBuffSkill : public MasterCharacterLevelBuffSkillColumns {};
class MasterCharacterEvolution : public MasterCharacterEvolutionColumns {};
class MasterCharacterEvolutionBuffSkill : public MasterCharacterEvolutionBuffSkillColumns {};
class MasterCharacterStandingSpineOffset : public MasterCharacterStandingSpineOffsetColumns {};
class MasterClassType : public MasterClassTypeColumns {};

}  // namespace KorvoMasterData
