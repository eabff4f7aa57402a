/*
 * Tells which period a chance-lottery event is in, how many coins can still be bought and whether
 * a draw-count reward is open to claim. Only the period depends on the clock; the player's gems,
 * purchases, draws and claimed ids all come in as arguments.
 */
#include "masterdata/tables/ChanceLotteryTables.h"

#include <algorithm>

#include "core/time/TimeUtility.h"

namespace KorvoMasterData {

EventUtilityDefs::TimeRemainType MasterChanceLottery::GetTimeRemainType() const {
    const JstDateTime now = TimeUtility::JstNow();  // read once: the three tests see one instant
    const JstDateTime end = TimeUtility::GetJst(end_time);
    if (TimeUtility::GetJst(start_time) <= now && now < end)
        return EventUtilityDefs::TimeRemainType::EventPeriod;
    if (end <= now && now < TimeUtility::GetJst(exchange_end_time))
        return EventUtilityDefs::TimeRemainType::RewardExchangePeriod;
    return EventUtilityDefs::TimeRemainType::OutOfPeriod;
}

int MasterChanceLottery::GetPurchasableCoinCount(int gems, int coinsBought) const {
    // Keeps a zero price out of the division below.
    if (gacha_coin_price <= 0) return 0;
    const int affordable = gems / gacha_coin_price;
    // Negative once coinsBought exceeds the limit, hence the clamp at 0. With price 50, 120 gems
    // and limit 10, 9 bought gives min(2, 1) = 1 and 11 bought gives 0.
    const int left = gacha_coin_buy_limit - coinsBought;
    return std::max(0, std::min(affordable, left));
}

bool MasterChanceLotteryGachaCountReward::IsClaimable(int drawCount,
                                                      const std::vector<int>& claimedIds) const {
    return drawCount >= required_count &&
           std::find(claimedIds.begin(), claimedIds.end(), id) == claimedIds.end();
}

}  // namespace KorvoMasterData
