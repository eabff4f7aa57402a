#pragma once
// Row classes of the tables of the chance lottery.
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterChanceLotteryColumns.gen.h"
#include "masterdata/columns/MasterChanceLotteryExchangeColumns.gen.h"
#include "masterdata/columns/MasterChanceLotteryGachaColumns.gen.h"
#include "masterdata/columns/MasterChanceLotteryGachaCountRewardColumns.gen.h"
#include "masterdata/columns/MasterChanceLotteryGachaPremiumColumns.gen.h"
#include "masterdata/definitions/EventUtilityDefs.h"

namespace KorvoMasterData {

// One chance-lottery event: drawing in [start_time, end_time), exchange only in
// [end_time, exchange_end_time), on the JST game clock.
class MasterChanceLottery : public MasterChanceLotteryColumns {
  public:
    EventUtilityDefs::TimeRemainType GetTimeRemainType() const;
    // The most lottery coins a purchase can offer: the smaller of gems / gacha_coin_price (integer
    // division) and gacha_coin_buy_limit - coinsBought, never below 0. A price of 0 or less offers
    // nothing.
    int GetPurchasableCoinCount(int gems, int coinsBought) const;
};

class MasterChanceLotteryGacha : public MasterChanceLotteryGachaColumns {};
class MasterChanceLotteryGachaPremium : public MasterChanceLotteryGachaPremiumColumns {};

class MasterChanceLotteryGachaCountReward : public MasterChanceLotteryGachaCountRewardColumns {
  public:
    // The draw count has reached required_count and the reward's id is not among the claimed ones.
    bool IsClaimable(int drawCount, const std::vector<int>& claimedIds) const;
};

class MasterChanceLotteryExchange : public MasterChanceLotteryExchangeColumns {};

}  // namespace KorvoMasterData
