#pragma once
// Row classes of the tables of login bonuses.
#include "masterdata/columns/MasterLoginBonusColumns.h"
#include "masterdata/columns/MasterLoginBonusConditionColumns.h"
#include "masterdata/columns/MasterLoginBonusDetailColumns.h"
#include "masterdata/columns/MasterLoginBonusRewardColumns.h"
#include "masterdata/columns/MasterTotalLoginBonusColumns.h"
#include "masterdata/columns/MasterTotalLoginRewardColumns.h"

namespace KorvoMasterData {

class MasterLoginBonus : public MasterLoginBonusColumns {};
class MasterLoginBonusCondition : public MasterLoginBonusConditionColumns {};
class MasterLoginBonusDetail : public MasterLoginBonusDetailColumns {};
class MasterLoginBonusReward : public MasterLoginBonusRewardColumns {};
class MasterTotalLoginBonus : public MasterTotalLoginBonusColumns {};
class MasterTotalLoginReward : public MasterTotalLoginRewardColumns {};

}  // namespace KorvoMasterData
