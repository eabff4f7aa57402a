#pragma once
// Row classes of the tables of the chance lottery.
#include "masterdata/columns/MasterChanceLotteryColumns.h"
#include "masterdata/columns/MasterChanceLotteryExchangeColumns.h"
#include "masterdata/columns/MasterChanceLotteryGachaColumns.h"
#include "masterdata/columns/MasterChanceLotteryGachaCountRewardColumns.h"
#include "masterdata/columns/MasterChanceLotteryGachaPremiumColumns.h"

namespace KorvoMasterData {

class MasterChanceLottery : public MasterChanceLotteryColumns {};
class MasterChanceLotteryGacha : public MasterChanceLotteryGachaColumns {};
class MasterChanceLotteryGachaPremium : public MasterChanceLotteryGachaPremiumColumns {};
class MasterChanceLotteryGachaCountReward : public MasterChanceLotteryGachaCountRewardColumns {};
class MasterChanceLotteryExchange : public MasterChanceLotteryExchangeColumns {};

}  // namespace KorvoMasterData
