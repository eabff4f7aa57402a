#pragma once
// The player's chance lotteries as the back end sends them.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct ChanceLotteryExchangeData {
    std::int32_t exchangeId = 0;
    // Times exchanged.
    std::int32_t count = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"exchangeId", &ChanceLotteryExchangeData::exchangeId},
                          Field{"count", &ChanceLotteryExchangeData::count}};
    }
};

struct ChanceLotteryData {
    std::int32_t chanceLotteryId = 0;
    // Lottery coins held: a single draw needs 1, a ten-draw 10.
    std::int32_t gachaCoin = 0;
    // Draws made.
    std::int32_t gachaCount = 0;
    // The premium gauge.
    std::int32_t premiumPower = 0;
    // Exchange points held.
    std::int32_t exchangePoint = 0;
    // Exchanges made, by exchange id.
    std::optional<std::vector<ChanceLotteryExchangeData>> exchangeDataList;
    std::optional<std::vector<std::int32_t>> claimedRewardIds;
    // Coin purchases made.
    std::int32_t coinBuyCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"chanceLotteryId", &ChanceLotteryData::chanceLotteryId},
                          Field{"gachaCoin", &ChanceLotteryData::gachaCoin},
                          Field{"gachaCount", &ChanceLotteryData::gachaCount},
                          Field{"premiumPower", &ChanceLotteryData::premiumPower},
                          Field{"exchangePoint", &ChanceLotteryData::exchangePoint},
                          Field{"exchangeDataList", &ChanceLotteryData::exchangeDataList},
                          Field{"claimedRewardIds", &ChanceLotteryData::claimedRewardIds},
                          Field{"coinBuyCount", &ChanceLotteryData::coinBuyCount}};
    }
};

}  // namespace KorvoFunctionApp
