#pragma once
// Row classes of the tables of assist characters.
#include "masterdata/columns/MasterAssistCharacterColumns.h"
#include "masterdata/columns/MasterAssistCharacterEvolutionBuffSkillColumns.h"
#include "masterdata/columns/MasterAssistCharacterEvolutionColumns.h"
#include "masterdata/columns/MasterAssistCharacterGachaExpColumns.h"
#include "masterdata/columns/MasterAssistCharacterLevelColumns.h"
#include "masterdata/columns/MasterAssistCharacterLevelMaterialColumns.h"
#include "masterdata/columns/MasterAssistCharacterLevelStatusColumns.h"
#include "masterdata/columns/MasterAssistCharacterStandingSpineOffsetColumns.h"
#include "masterdata/columns/MasterAssistUnlockRandomVoiceColumns.h"

namespace KorvoMasterData {

class MasterAssistCharacter : public MasterAssistCharacterColumns {};
class MasterAssistCharacterLevel : public MasterAssistCharacterLevelColumns {};
class MasterAssistCharacterLevelMaterial : public MasterAssistCharacterLevelMaterialColumns {};
class MasterAssistCharacterLevelStatus : public MasterAssistCharacterLevelStatusColumns {};
class MasterAssistCharacterEvolution : public MasterAssistCharacterEvolutionColumns {};
class MasterAssistCharacterEvolutionBuffSkill : public MasterAssistCharacterEvolutionBuffSkillColumns {};
class MasterAssistCharacterGachaExp : public MasterAssistCharacterGachaExpColumns {};
class MasterAssistCharacterStandingSpineOffset : public MasterAssistCharacterStandingSpineOffsetColumns {};
class MasterAssistUnlockRandomVoice : public MasterAssistUnlockRandomVoiceColumns {};

}  // namespace KorvoMasterData
