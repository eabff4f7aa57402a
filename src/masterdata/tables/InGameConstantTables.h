#pragma once
// Row classes of the tables of in-game constants, party levels, tap skills and burst attacks.
#include "masterdata/columns/MasterBurstAttackColumns.h"
#include "masterdata/columns/MasterInGameCommonColumns.h"
#include "masterdata/columns/MasterInGamePlayerLevelColumns.h"
#include "masterdata/columns/MasterTapSkillColumns.h"

namespace KorvoMasterData {

class MasterInGameCommon : public MasterInGameCommonColumns {};
class MasterInGamePlayerLevel : public MasterInGamePlayerLevelColumns {};
class MasterTapSkill : public MasterTapSkillColumns {};
class MasterBurstAttack : public MasterBurstAttackColumns {};

}  // namespace KorvoMasterData
