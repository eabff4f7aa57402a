#pragma once
// Row classes of the tables of NFT ranks and staking.
#include "masterdata/columns/MasterNftRankColumns.h"
#include "masterdata/columns/MasterNftRankExpColumns.h"
#include "masterdata/columns/MasterNftStakingWeeklyRewardColumns.h"
#include "masterdata/columns/MasterStakingLevelColumns.h"

namespace KorvoMasterData {

class MasterNftRank : public MasterNftRankColumns {};
class MasterNftRankExp : public MasterNftRankExpColumns {};
class MasterStakingLevel : public MasterStakingLevelColumns {};
class MasterNftStakingWeeklyReward : public MasterNftStakingWeeklyRewardColumns {};

}  // namespace KorvoMasterData
