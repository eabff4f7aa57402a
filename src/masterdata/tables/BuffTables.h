#pragma once
// Row classes of the tables of buffs.
#include "masterdata/columns/MasterBuffSkillColumns.h"
#include "masterdata/columns/MasterBuffSkillEffectModeColumns.h"
#include "masterdata/columns/MasterBuffSkillObjectColumns.h"
#include "masterdata/columns/MasterInGameBuffColumns.h"
#include "masterdata/columns/MasterInGameBuffEffectDetailColumns.h"
#include "masterdata/columns/MasterInGameBuffEffectSetColumns.h"

namespace KorvoMasterData {

class MasterInGameBuff : public MasterInGameBuffColumns {};
class MasterInGameBuffEffectSet : public MasterInGameBuffEffectSetColumns {};
class MasterInGameBuffEffectDetail : public MasterInGameBuffEffectDetailColumns {};
class MasterBuffSkill : public MasterBuffSkillColumns {};
class MasterBuffSkillEffectMode : public MasterBuffSkillEffectModeColumns {};
class MasterBuffSkillObject : public MasterBuffSkillObjectColumns {};

}  // namespace KorvoMasterData
